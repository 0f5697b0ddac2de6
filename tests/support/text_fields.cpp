/*
 * Splits at every separator character and always adds the final field, so n separators give n + 1
 * fields, and empty text gives one empty field.
 */
#include "text_fields.hpp"

namespace optcolour::testing {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1) {
    parts.emplace_back(text.substr(start, end - start));
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace optcolour::testing
