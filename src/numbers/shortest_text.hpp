#pragma once

#include <charconv>
#include <string>

namespace optcolour::numbers {

// The shortest text that reads back to the number in its own precision, as every row,
// picture label and message of the program writes a number (the dialogue's own format
// aside): a float's shortest text is a float's, a double's a double's.
//   600.0f -> "600"   0.1 -> "0.1"   1e-07 -> "1e-07"   2 -> "2"   NaN -> "nan"
template <typename Number>
void append_shortest_text(std::string& text, Number number) {
  char digits[64];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

template <typename Number>
std::string shortest_text(Number number) {
  std::string text;
  append_shortest_text(text, number);
  return text;
}

}  // namespace optcolour::numbers
