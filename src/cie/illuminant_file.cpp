#include "cie/illuminant_file.hpp"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "cie/shown_text.hpp"
#include "cie/spectrum_points.hpp"

namespace optcolour::cie {
namespace {

// A bad line is shown this long at most.
constexpr std::size_t longest_quoted = 40;

bool is_separator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r'; }

// The fields of a line without its comment: the texts between separators.
std::vector<std::string_view> fields_of(std::string_view line) {
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && is_separator(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !is_separator(line[at])) ++at;
    if (at > start) fields.push_back(line.substr(start, at - start));
  }
  return fields;
}

// A decimal number written whole, as from_chars reads it ("inf" and "nan" too).
std::optional<double> number_of(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

IlluminantFileReading read_illuminant_file(std::istream& in, const SpectralGrid& grid) {
  std::vector<SpectrumPoint> points;
  bool before_first_line = true;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::vector<std::string_view> fields = fields_of(line);
    if (fields.empty()) continue;
    const auto nm = fields.size() == 2 ? number_of(fields[0]) : std::nullopt;
    const auto value = fields.size() == 2 ? number_of(fields[1]) : std::nullopt;
    const bool header = before_first_line && !(nm && value);
    before_first_line = false;
    if (header) continue;
    if (!nm || !value) {
      return IlluminantFileProblem{number, "not a wavelength and a value: " + quoted(line, longest_quoted)};
    }
    const SpectrumPoint point{*nm, *value};
    if (const auto problem = point_problem(point, points.empty() ? nullptr : &points.back())) {
      return IlluminantFileProblem{number, std::string(*problem) + ": " + quoted(line, longest_quoted)};
    }
    points.push_back(point);
  }
  auto spectrum = sampled_spectrum(points, grid);
  if (auto* problem = std::get_if<std::string>(&spectrum)) return IlluminantFileProblem{0, std::move(*problem)};
  return std::get<0>(spectrum);
}

}  // namespace optcolour::cie
