#include "spectrum_source.hpp"

#include <string>

#include "cie/observer_tables.hpp"
#include "shortest_text.hpp"

namespace optcolour::tools {

void write_spectrum_values(std::ostream& out, const std::vector<double>& values, int indent) {
  constexpr std::size_t per_line = 5;
  for (std::size_t i = 0; i < values.size(); i += per_line) {
    out << std::string(static_cast<std::size_t>(indent), ' ');
    for (std::size_t j = i; j < i + per_line && j < values.size(); ++j) {
      out << (j == i ? "" : " ") << shortest_text(values[j]) << ",";
    }
    out << "  // " << cie::observer_first_nm + static_cast<int>(i) << " nm\n";
  }
}

}  // namespace optcolour::tools
