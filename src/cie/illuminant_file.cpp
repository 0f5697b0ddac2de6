#include "cie/illuminant_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "cie/shown_text.hpp"
#include "colour/extended_precision.hpp"

namespace optcolour::cie {
namespace {

constexpr double shortest_needed_nm = 380;
constexpr double longest_needed_nm = 780;
// A bad line is shown this long at most.
constexpr std::size_t longest_quoted = 40;

struct Point {
  double nm;
  double value;
};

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

// The spectrum at each whole nanometre: linear between the points, the end values
// outside them.
std::array<double, observer_sample_count> sampled(const std::vector<Point>& points) {
  std::array<double, observer_sample_count> samples{};
  std::size_t after = 0;  // the first point beyond the wavelength
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double nm = observer_first_nm + static_cast<double>(i);
    while (after < points.size() && points[after].nm <= nm) ++after;
    if (after == 0) {
      samples[i] = points.front().value;
    } else if (after == points.size()) {
      samples[i] = points.back().value;
    } else {
      const Point& a = points[after - 1];
      const Point& b = points[after];
      const extended u = (extended{nm} - a.nm) / (extended{b.nm} - a.nm);
      samples[i] = stored_double(a.value + u * (extended{b.value} - a.value));
    }
  }
  return samples;
}

}  // namespace

IlluminantFileReading read_illuminant_file(std::istream& in) {
  std::vector<Point> points;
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
    if (!std::isfinite(*nm) || !std::isfinite(*value)) {
      return IlluminantFileProblem{number, "not a finite number: " + quoted(line, longest_quoted)};
    }
    if (*value < 0) return IlluminantFileProblem{number, "a negative value: " + quoted(line, longest_quoted)};
    if (!points.empty() && !(*nm > points.back().nm)) {
      return IlluminantFileProblem{number, "the wavelengths must increase: " + quoted(line, longest_quoted)};
    }
    points.push_back({*nm, *value});
  }
  if (points.empty()) return IlluminantFileProblem{0, "no wavelengths and values"};
  if (points.front().nm > shortest_needed_nm || points.back().nm < longest_needed_nm) {
    return IlluminantFileProblem{0, "the wavelengths must cover at least 380-780 nm"};
  }
  // The light that counts is what the observer's range holds: a file whose light lies
  // only outside it, or so faint there that no sample keeps any, has none.
  const std::array<double, observer_sample_count> samples = sampled(points);
  if (std::all_of(samples.begin(), samples.end(), [](double sample) { return sample == 0; })) {
    return IlluminantFileProblem{0, "every value from 360 to 830 nm is zero"};
  }
  return samples;
}

}  // namespace optcolour::cie
