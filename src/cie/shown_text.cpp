#include "cie/shown_text.hpp"

namespace optcolour::cie {

std::string shown(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return shown;
}

std::string quoted(std::string_view text, std::size_t longest) {
  // Built by appending: GCC 12 takes "'" + a string for an overlapping copy (-Wrestrict).
  std::string quoted = "'";
  if (text.size() <= longest) return quoted.append(shown(text)).append("'");
  std::size_t cut = longest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
  return quoted.append(shown(text.substr(0, cut))).append("…'");
}

}  // namespace optcolour::cie
