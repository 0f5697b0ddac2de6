#include "inside/colour_line.hpp"

#include <charconv>
#include <cmath>
#include <optional>

namespace optcolour::inside {
namespace {

bool is_separator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r'; }

// A finite decimal number written whole, as from_chars reads it.
std::optional<double> number_of(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

ColourLine read_colour_line(std::string_view line) {
  line = line.substr(0, line.find('#'));
  double numbers[3];
  std::size_t count = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && is_separator(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !is_separator(line[at])) ++at;
    if (at == start) break;
    const auto number = count < 3 ? number_of(line.substr(start, at - start)) : std::nullopt;
    if (!number) return {ColourLine::Kind::other, {}};
    numbers[count++] = *number;
  }
  if (count == 0) return {ColourLine::Kind::nothing, {}};
  if (count < 3) return {ColourLine::Kind::other, {}};
  return {ColourLine::Kind::colour, {numbers[0], numbers[1], numbers[2]}};
}

}  // namespace optcolour::inside
