#pragma once

#include <charconv>
#include <string>

namespace optcolour::python {

// A number of a message as the program writes its numbers: the shortest text that reads
// back to it. 300 -> "300", 1e-07 -> "1e-07".
inline std::string number_text(double number) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}

}  // namespace optcolour::python
