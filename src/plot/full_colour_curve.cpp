#include "plot/full_colour_curve.hpp"

#include <algorithm>
#include <cmath>

namespace optcolour::plot {
namespace {

Chromaticity point_of(const colour::Pigment& pigment) {
  return {pigment.chromaticity.x, pigment.chromaticity.y};
}

}  // namespace

FullColourCurves full_colour_curves(const colour::Basis& basis) {
  // Inputs below the green band give l, inputs above it lc; both run through the same
  // pairs, so the pairs are put in one order before they are joined.
  const std::vector<colour::LocusSample>& locus = basis.spectral_locus();
  const int first = static_cast<int>(std::ceil(locus.front().wavelength));
  const int last = static_cast<int>(std::floor(locus.back().wavelength));
  std::vector<colour::Calculation> pairs;
  std::vector<colour::Calculation> ends;
  for (int wavelength = first; wavelength <= last; ++wavelength) {
    const auto calculation = basis.calculate(static_cast<float>(wavelength));
    if (!calculation) continue;
    (calculation->branch == colour::Branch::pair ? pairs : ends).push_back(*calculation);
  }
  std::sort(pairs.begin(), pairs.end(),
            [](const colour::Calculation& a, const colour::Calculation& b) {
              return a.l != b.l ? a.l < b.l : a.lc < b.lc;
            });
  FullColourCurves curves;
  for (const colour::Calculation& pair : pairs) {
    curves.middle.push_back(point_of(pair.first));
    curves.middle_gap.push_back(point_of(pair.second));
  }
  if (ends.empty() || pairs.empty()) return curves;
  // The pair of the shortest l reflects from there up to the band's long edge, as the
  // short-end pigment of that edge would; the pair of the longest l leaves out what the
  // long-end pigment of the band's short edge leaves out. So the short-end arc runs from
  // the middle-gap curve's end to the middle curve's start, the long-end arc from the
  // middle curve's end to the middle-gap curve's start.
  curves.short_end.push_back(curves.middle_gap.back());
  curves.long_end.push_back(curves.middle.back());
  for (const colour::Calculation& end : ends) {
    curves.short_end.push_back(point_of(end.first));
    curves.long_end.push_back(point_of(end.second));
  }
  curves.short_end.push_back(curves.middle.front());
  curves.long_end.push_back(curves.middle_gap.front());
  return curves;
}

}  // namespace optcolour::plot
