#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace optcolour::cie {

// Text from a user's file or command line as a message or a label shows it: control
// characters as '?', so a message stays one line and sends the terminal nothing.
//   shown("lamp\x1b[2J.csv") -> "lamp?[2J.csv"
std::string shown(std::string_view text);

// The same in quotes, a longer text cut to at most `longest` bytes, before a UTF-8
// character and not inside one, and marked as cut.
//   quoted("500,x", 40) -> "'500,x'"
//   quoted("500,xéé", 7) -> "'500,xé…'"
std::string quoted(std::string_view text, std::size_t longest);

}  // namespace optcolour::cie
