#include "cie/spectrum_points.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "colour/extended_precision.hpp"

namespace optcolour::cie {
namespace {

constexpr double shortest_needed_nm = 400;
constexpr double longest_needed_nm = 700;
// Where the built-in tables begin and end; a file that stops short of them is noted.
constexpr double shortest_tabled_nm = 380;
constexpr double longest_tabled_nm = 780;
constexpr double shortest_sprague_step_nm = 5;
constexpr std::size_t fewest_sprague_points = 6;

std::string shortest_text(double number) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}

// The one step of the points, or nothing where the steps differ (by more than a
// wavelength written in decimals may).
std::optional<extended> uniform_step(std::span<const SpectrumPoint> points) {
  const extended step = (extended{points.back().nm} - points.front().nm) / static_cast<extended>(points.size() - 1);
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (std::fabs(extended{points[i].nm} - points[i - 1].nm - step) > step * 1e-9L) return std::nullopt;
  }
  return step;
}

extended linear_at(std::span<const extended> values, std::span<const SpectrumPoint> points, std::size_t after,
                   double nm) {
  const SpectrumPoint& a = points[after - 1];
  const SpectrumPoint& b = points[after];
  const extended u = (extended{nm} - a.nm) / (extended{b.nm} - a.nm);
  return values[after - 1] + u * (values[after] - values[after - 1]);
}

// Sprague's quintic through the six values around the interval that begins at point i,
// at the fraction u of the interval; `padded` holds the values with two extra points at
// each end, so the point i is padded[i + 2].
extended sprague_at(std::span<const extended> padded, std::size_t i, extended u) {
  const extended* y = padded.data() + i;  // y[0] is the point two before the interval's start
  const extended a0 = y[2];
  const extended a1 = (2 * y[0] - 16 * y[1] + 16 * y[3] - 2 * y[4]) / 24;
  const extended a2 = (-y[0] + 16 * y[1] - 30 * y[2] + 16 * y[3] - y[4]) / 24;
  const extended a3 = (-9 * y[0] + 39 * y[1] - 70 * y[2] + 66 * y[3] - 33 * y[4] + 7 * y[5]) / 24;
  const extended a4 = (13 * y[0] - 64 * y[1] + 126 * y[2] - 124 * y[3] + 61 * y[4] - 12 * y[5]) / 24;
  const extended a5 = (-5 * y[0] + 25 * y[1] - 50 * y[2] + 50 * y[3] - 25 * y[4] + 5 * y[5]) / 24;
  return a0 + u * (a1 + u * (a2 + u * (a3 + u * (a4 + u * a5))));
}

// The values with CIE 167's two extra points before the first and after the last.
std::vector<extended> sprague_padded(std::span<const extended> values) {
  const auto beyond = [](extended y0, extended y1, extended y2, extended y3, extended y4, extended y5,
                         const extended (&weights)[6]) {
    return (weights[0] * y0 + weights[1] * y1 + weights[2] * y2 + weights[3] * y3 + weights[4] * y4 +
            weights[5] * y5) /
           209;
  };
  constexpr extended second_beyond[6] = {884, -1960, 3033, -2648, 1080, -180};
  constexpr extended first_beyond[6] = {508, -540, 488, -367, 144, -24};
  const std::size_t n = values.size();
  const auto& v = values;
  std::vector<extended> padded;
  padded.reserve(n + 4);
  padded.push_back(beyond(v[0], v[1], v[2], v[3], v[4], v[5], second_beyond));
  padded.push_back(beyond(v[0], v[1], v[2], v[3], v[4], v[5], first_beyond));
  padded.insert(padded.end(), values.begin(), values.end());
  padded.push_back(beyond(v[n - 1], v[n - 2], v[n - 3], v[n - 4], v[n - 5], v[n - 6], first_beyond));
  padded.push_back(beyond(v[n - 1], v[n - 2], v[n - 3], v[n - 4], v[n - 5], v[n - 6], second_beyond));
  return padded;
}

}  // namespace

std::optional<std::string_view> point_problem(const SpectrumPoint& point, const SpectrumPoint* previous) {
  if (!std::isfinite(point.nm) || !std::isfinite(point.value)) return "not a finite number";
  if (previous != nullptr && !(point.nm > previous->nm)) return "the wavelengths must increase";
  return std::nullopt;
}

std::variant<SampledSpectrum, std::string> sampled_spectrum(std::span<const SpectrumPoint> points,
                                                            const SpectralGrid& grid, Interpolation interpolation) {
  if (points.empty()) return std::string("no wavelengths and values");
  if (points.front().nm > shortest_needed_nm || points.back().nm < longest_needed_nm) {
    return std::string("the wavelengths must cover at least 400-700 nm");
  }
  SampledSpectrum spectrum;
  std::vector<extended> values;
  std::size_t negatives = 0;
  for (const SpectrumPoint& point : points) {
    negatives += point.value < 0;
    values.push_back(std::max(extended{point.value}, extended{0}));
  }
  const std::optional<extended> step = points.size() >= fewest_sprague_points ? uniform_step(points) : std::nullopt;
  if (interpolation == Interpolation::sprague && !step) {
    return std::string("Sprague interpolation needs at least six points at one step");
  }
  const bool sprague = interpolation == Interpolation::sprague ||
                       (interpolation == Interpolation::automatic && step && *step >= shortest_sprague_step_nm);
  const std::vector<extended> padded = sprague ? sprague_padded(values) : std::vector<extended>{};
  spectrum.samples.resize(grid.size());
  std::size_t after = 0;  // the first point beyond the wavelength
  for (std::size_t i = 0; i < spectrum.samples.size(); ++i) {
    const double nm = grid.first_nm + static_cast<double>(i);
    while (after < points.size() && points[after].nm <= nm) ++after;
    extended value;
    if (after == 0) {
      value = values.front();
    } else if (after == points.size()) {
      value = values.back();
    } else if (sprague) {
      value = sprague_at(padded, after - 1, (extended{nm} - points[after - 1].nm) / *step);
    } else {
      value = linear_at(values, points, after, nm);
    }
    // Sprague may overshoot the largest double where a value is near it.
    spectrum.samples[i] = stored_double(std::clamp(value, extended{0}, extended{std::numeric_limits<double>::max()}));
  }
  // The light that counts is what the observer's range holds: a spectrum whose light lies
  // only outside it, or so faint there that no sample keeps any, has none.
  if (std::all_of(spectrum.samples.begin(), spectrum.samples.end(), [](double sample) { return sample == 0; })) {
    return "every value from " + std::to_string(grid.first_nm) + " to " + std::to_string(grid.last_nm) +
           " nm is zero";
  }
  if (negatives > 0) {
    spectrum.notes.push_back(std::to_string(negatives) + (negatives == 1 ? " negative value" : " negative values") +
                             " counted as 0");
  }
  const bool short_start = points.front().nm > shortest_tabled_nm;
  const bool short_end = points.back().nm < longest_tabled_nm;
  if (short_start || short_end) {
    const std::string first = shortest_text(points.front().nm);
    const std::string last = shortest_text(points.back().nm);
    std::string note = "covers " + first + "-" + last + " nm only: ";
    if (short_start) note += "the value at " + first + " nm is kept from " + std::to_string(grid.first_nm) + " nm";
    if (short_start && short_end) note += ", and ";
    if (short_end) note += "the value at " + last + " nm is kept up to " + std::to_string(grid.last_nm) + " nm";
    spectrum.notes.push_back(std::move(note));
  }
  return spectrum;
}

}  // namespace optcolour::cie
