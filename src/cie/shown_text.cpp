#include "cie/shown_text.hpp"

namespace optcolour::cie {
namespace {

// Cut as every message of the program cuts a name.
constexpr std::size_t longest_shown = 60;

// Every byte that is not printable ASCII as an escape, as the program's refusals write
// it (output/refusal.hpp, which a basis does not include; a test keeps the two alike).
std::string escaped(std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (byte < 0x20 || byte >= 0x7f) {
      shown.append("\\x").append(1, hex[byte >> 4]).append(1, hex[byte & 0xf]);
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::string shown(std::string_view text) {
  if (text.size() <= longest_shown) return escaped(text);
  return escaped(text.substr(0, longest_shown)).append("...");
}

std::string quoted(std::string_view text, std::size_t longest) {
  // Built by appending: GCC 12 takes "'" + a string for an overlapping copy (-Wrestrict).
  std::string quoted = "'";
  if (text.size() <= longest) return quoted.append(escaped(text)).append("'");
  return quoted.append(escaped(text.substr(0, longest))).append("...'");
}

}  // namespace optcolour::cie
