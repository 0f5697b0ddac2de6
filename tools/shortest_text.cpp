/*
 * std::to_chars without a precision writes the shortest text that reads back exactly.
 */
#include "shortest_text.hpp"

#include <charconv>

namespace optcolour::tools {

std::string shortest_text(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace optcolour::tools
