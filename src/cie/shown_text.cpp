#include "cie/shown_text.hpp"

#include "output/refusal.hpp"

namespace optcolour::cie {

std::string shown(std::string_view text) { return output::shown(text); }

std::string quoted(std::string_view text, std::size_t longest) {
  // Built by appending: GCC 12 takes "'" + a string for an overlapping copy (-Wrestrict).
  std::string quoted = "'";
  if (text.size() <= longest) return quoted.append(output::escaped(text)).append("'");
  return quoted.append(output::escaped(text.substr(0, longest))).append("...'");
}

}  // namespace optcolour::cie
