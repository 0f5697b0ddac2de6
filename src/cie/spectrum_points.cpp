#include "cie/spectrum_points.hpp"

#include <algorithm>
#include <cmath>

#include "colour/extended_precision.hpp"

namespace optcolour::cie {
namespace {

constexpr double shortest_needed_nm = 380;
constexpr double longest_needed_nm = 780;

}  // namespace

std::optional<std::string_view> point_problem(const SpectrumPoint& point, const SpectrumPoint* previous) {
  if (!std::isfinite(point.nm) || !std::isfinite(point.value)) return "not a finite number";
  if (point.value < 0) return "a negative value";
  if (previous != nullptr && !(point.nm > previous->nm)) return "the wavelengths must increase";
  return std::nullopt;
}

std::variant<std::vector<double>, std::string> sampled_spectrum(std::span<const SpectrumPoint> points,
                                                                const SpectralGrid& grid) {
  if (points.empty()) return std::string("no wavelengths and values");
  if (points.front().nm > shortest_needed_nm || points.back().nm < longest_needed_nm) {
    return std::string("the wavelengths must cover at least 380-780 nm");
  }
  std::vector<double> samples(grid.size());
  std::size_t after = 0;  // the first point beyond the wavelength
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double nm = grid.first_nm + static_cast<double>(i);
    while (after < points.size() && points[after].nm <= nm) ++after;
    if (after == 0) {
      samples[i] = points.front().value;
    } else if (after == points.size()) {
      samples[i] = points.back().value;
    } else {
      const SpectrumPoint& a = points[after - 1];
      const SpectrumPoint& b = points[after];
      const extended u = (extended{nm} - a.nm) / (extended{b.nm} - a.nm);
      samples[i] = stored_double(a.value + u * (extended{b.value} - a.value));
    }
  }
  // The light that counts is what the observer's range holds: a spectrum whose light lies
  // only outside it, or so faint there that no sample keeps any, has none.
  if (std::all_of(samples.begin(), samples.end(), [](double sample) { return sample == 0; })) {
    return "every value from " + std::to_string(grid.first_nm) + " to " + std::to_string(grid.last_nm) +
           " nm is zero";
  }
  return samples;
}

}  // namespace optcolour::cie
