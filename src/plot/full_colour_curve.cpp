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
  for (int wavelength = first; wavelength <= last; ++wavelength) {
    const auto calculation = basis.calculate(static_cast<float>(wavelength));
    if (calculation && calculation->branch == colour::Branch::pair) pairs.push_back(*calculation);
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
  return curves;
}

}  // namespace optcolour::plot
