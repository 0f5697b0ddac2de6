/*
 * Writes text for generated C++ tables: spectrum values five to a line with a wavelength comment,
 * and a variable name built from an illuminant name.
 */
#include "spectrum_source.hpp"

#include <cctype>

#include "shortest_text.hpp"

namespace optcolour::tools {

void write_spectrum_values(std::ostream& out, const std::vector<double>& values, int first_nm, int indent) {
  constexpr std::size_t per_line = 5;
  for (std::size_t i = 0; i < values.size(); i += per_line) {
    out << std::string(static_cast<std::size_t>(indent), ' ');
    for (std::size_t j = i; j < i + per_line && j < values.size(); ++j) {
      out << (j == i ? "" : " ") << shortest_text(values[j]) << ",";
    }
    // The label assumes 1-nm spacing, so the line starting at index 5 is labelled first_nm + 5.
    out << "  // " << first_nm + static_cast<int>(i) << " nm\n";
  }
}

std::string variable_of(const std::string& name) {
  std::string variable = "illuminant_";
  for (const char c : name) {
    // Passing through unsigned char keeps a negative char out of isalnum and tolower.
    const bool letter_or_digit = std::isalnum(static_cast<unsigned char>(c)) != 0;
    variable += letter_or_digit ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '_';
  }
  return variable;
}

}  // namespace optcolour::tools
