/*
 * Reads a block of 5-nm colour-matching samples and expands each function to 1-nm steps by
 * Sprague's fifth-degree interpolation. read_five_nm_samples skips to the BEGIN_DATA line, takes
 * exactly three value lines through parse_values and requires END_DATA right after them.
 * one_nm_table runs sprague_to_one_nm on x̄, ȳ and z̄ independently. sprague_to_one_nm pads the
 * samples with two extrapolated values at each end, so every interval has the six neighbours
 * sprague_quintic needs.
 */
#include "colour_matching_recipe.hpp"

#include <array>
#include <charconv>
#include <sstream>
#include <string>

namespace optcolour::tools {

namespace {

using extended = long double;

// (830 − 360) / 5 + 1 = 95 samples.
constexpr std::size_t five_nm_count = 95;  // 360, 365, …, 830 nm

// Fields are split on any whitespace, tabs or spaces. A line with no fields, or with a count other
// than 95, gives nothing.
std::optional<std::vector<double>> parse_values(const std::string& line) {
  std::vector<double> values;
  std::istringstream fields(line);
  std::string field;
  while (fields >> field) {
    double value = 0;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end-pointer check rejects a field that parses only in part, such as "0.5x".
    if (result.ec != std::errc{} || result.ptr != field.data() + field.size()) return std::nullopt;
    values.push_back(value);
  }
  if (values.size() != five_nm_count) return std::nullopt;
  return values;
}

// Sprague's coefficients for the two samples beyond the first: with r0 … r5 the first
// six samples, r₋₁ = Σ near·r / 209 and r₋₂ = Σ far·r / 209 (mirrored at the last end).
constexpr std::array<int, 6> near_end{508, -540, 488, -367, 144, -24};
constexpr std::array<int, 6> far_end{884, -1960, 3033, -2648, 1080, -180};

extended extrapolated(const std::array<int, 6>& weights, const std::array<extended, 6>& r) {
  extended sum = 0;
  for (std::size_t i = 0; i < 6; ++i) sum += weights[i] * r[i];
  return sum / 209;
}

// Sprague's quintic over the interval from p[2] to p[3], given p[0] … p[5], at the
// fraction t of the interval.
extended sprague_quintic(const extended* p, extended t) {
  const extended a0 = p[2];
  const extended a1 = (2 * p[0] - 16 * p[1] + 16 * p[3] - 2 * p[4]) / 24;
  const extended a2 = (-p[0] + 16 * p[1] - 30 * p[2] + 16 * p[3] - p[4]) / 24;
  const extended a3 =
      (-9 * p[0] + 39 * p[1] - 70 * p[2] + 66 * p[3] - 33 * p[4] + 7 * p[5]) / 24;
  const extended a4 =
      (13 * p[0] - 64 * p[1] + 126 * p[2] - 124 * p[3] + 61 * p[4] - 12 * p[5]) / 24;
  const extended a5 =
      (-5 * p[0] + 25 * p[1] - 50 * p[2] + 50 * p[3] - 25 * p[4] + 5 * p[5]) / 24;
  // Horner's form of a0 + a1·t + … + a5·t⁵. At t = 0 it gives p[2], the interval's start.
  return a0 + t * (a1 + t * (a2 + t * (a3 + t * (a4 + t * a5))));
}

}  // namespace

std::optional<ColourMatchingSamples> read_five_nm_samples(std::istream& cmf) {
  std::string line;
  // line starts empty, so the loop reads at least once; a stream without BEGIN_DATA gives nothing.
  // Lines after END_DATA are never read.
  while (line != "BEGIN_DATA") {
    if (!std::getline(cmf, line)) return std::nullopt;
  }
  std::array<std::vector<double>, 3> functions;
  for (auto& function : functions) {
    if (!std::getline(cmf, line)) return std::nullopt;
    auto values = parse_values(line);
    if (!values) return std::nullopt;
    function = std::move(*values);
  }
  if (!std::getline(cmf, line) || line != "END_DATA") return std::nullopt;
  return ColourMatchingSamples{functions[0], functions[1], functions[2]};
}

std::vector<double> sprague_to_one_nm(const std::vector<double>& five_nm) {
  const std::size_t n = five_nm.size();
  // padded[i + 2] holds five_nm[i], so &padded[interval] lines up p[2] and p[3] with the
  // interval's two ends. Needs n ≥ 6, or the loop below reads past the samples.
  std::vector<extended> padded(n + 4);
  for (std::size_t i = 0; i < n; ++i) padded[i + 2] = five_nm[i];
  std::array<extended, 6> first{};
  std::array<extended, 6> last{};
  for (std::size_t i = 0; i < 6; ++i) {
    first[i] = five_nm[i];
    // last is reversed (last[0] is the final sample), so the same weights extrapolate outward past
    // the far end.
    last[i] = five_nm[n - 1 - i];
  }
  padded[1] = extrapolated(near_end, first);
  padded[0] = extrapolated(far_end, first);
  padded[n + 2] = extrapolated(near_end, last);
  padded[n + 3] = extrapolated(far_end, last);

  std::vector<double> one_nm;
  // 5·(n − 1) + 1 values: for 95 samples, 471, one per nm from 360 to 830.
  one_nm.reserve(5 * (n - 1) + 1);
  for (std::size_t interval = 0; interval + 1 < n; ++interval) {
    one_nm.push_back(five_nm[interval]);
    // t = 0.2, 0.4, 0.6, 0.8 within each interval.
    for (int step = 1; step < 5; ++step) {
      one_nm.push_back(static_cast<double>(
          sprague_quintic(&padded[interval], static_cast<extended>(step) / 5)));
    }
  }
  // Each interval pushes only its start, so the final sample is appended here.
  one_nm.push_back(five_nm[n - 1]);
  return one_nm;
}

ColourMatchingSamples one_nm_table(const ColourMatchingSamples& five_nm) {
  return {sprague_to_one_nm(five_nm.x_bar), sprague_to_one_nm(five_nm.y_bar),
          sprague_to_one_nm(five_nm.z_bar)};
}

}  // namespace optcolour::tools
