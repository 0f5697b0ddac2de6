#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace optcolour::cie {

// Text from a user's file or command line as a message or a label shows it, escaped
// and cut as every message of the program does it (as output/refusal.hpp's shown()), so
// a message stays one line and sends the terminal nothing.
//   shown("lamp\x1b[2J.csv") -> "lamp\\x1b[2J.csv"
std::string shown(std::string_view text);

// The same in quotes, a longer text cut to its first `longest` bytes and marked as cut.
//   quoted("500,x", 40) -> "'500,x'"
//   quoted("500,xyz", 5) -> "'500,x...'"
std::string quoted(std::string_view text, std::size_t longest);

}  // namespace optcolour::cie
