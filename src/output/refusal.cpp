#include "output/refusal.hpp"

#include <unistd.h>

#include "output/write_all.hpp"

namespace optcolour::output {

// Bytes from 0x80 up are escaped too: one of them may be a C1 control (0x9b starts a
// sequence as ESC [ does) to a terminal that reads them so, or a piece of text in an
// encoding other than the terminal's.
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

std::string shown(std::string_view text) {
  if (text.size() <= longest_shown) return escaped(text);
  return escaped(text.substr(0, longest_shown)).append("...");
}

// Appended, not concatenated: GCC 12 takes "'" + text for an overlapping copy and warns
// (-Wrestrict) where there is none.
std::string quoted(std::string_view text, std::size_t longest) {
  // Built by appending: GCC 12 takes "'" + a string for an overlapping copy (-Wrestrict).
  std::string quoted_text = "'";
  if (text.size() <= longest) return quoted_text.append(escaped(text)).append("'");
  return quoted_text.append(escaped(text.substr(0, longest))).append("...'");
}

std::string refusal_line(std::string_view mode, std::string_view problem) {
  const std::string command = mode.empty() ? "optcolour" : "optcolour " + std::string(mode);
  std::string line = command + ": ";
  line.append(escaped(problem)).append(" (see ").append(command).append(" --help)\n");
  return line;
}

std::string note_line(std::string_view mode, std::string_view note) {
  std::string line = mode.empty() ? "optcolour: " : "optcolour " + std::string(mode) + ": ";
  return line.append(escaped(note)).append("\n");
}

void refuse(std::string_view mode, std::string_view problem) {
  // Standard error is the last resort: nothing is left to tell if it fails.
  write_all(STDERR_FILENO, refusal_line(mode, problem));
}

}  // namespace optcolour::output
