#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace optcolour::cie {

// Text from a user's file or command line as a message or a label shows it: escaped
// and cut by output/refusal.hpp's shown(), as every message of the program, so a
// message stays one line and sends the terminal nothing.
//   shown("lamp\x1b[2J.csv") -> "lamp\\x1b[2J.csv"
std::string shown(std::string_view text);

// The same escape in quotes, a longer text cut to its first `longest` bytes and marked
// as cut (a bad line of a file is shown shorter than a name).
//   quoted("500,x", 40) -> "'500,x'"
//   quoted("500,xyz", 5) -> "'500,x...'"
std::string quoted(std::string_view text, std::size_t longest);

}  // namespace optcolour::cie
