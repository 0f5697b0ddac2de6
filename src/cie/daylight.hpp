#pragma once

#include <vector>

#include "cie/illuminant_tables.hpp"

namespace optcolour::cie {

// CIE daylight of a correlated colour temperature, 4000–25000 K, by the CIE's method:
// the chromaticity x_D from the temperature, y_D from x_D, and the spectrum
// S0 + M1·S1 + M2·S2 with M1 and M2 rounded to three decimals as the CIE rounds them.
// The components are those of the 1-nm table (linear between their published samples).
//   6504 K -> the spectrum of D65 (its white point within 1e-4)
inline constexpr double daylight_coolest_kelvin = 4000;
inline constexpr double daylight_warmest_kelvin = 25000;

// The two factors, rounded to three decimals; the temperature must lie in the range.
struct DaylightFactors {
  double M1;
  double M2;
};
DaylightFactors daylight_factors(double kelvin);

// The spectrum at every wavelength of the grid, 100 at 560 nm.
std::vector<double> daylight_spectrum(double kelvin, const DaylightComponents& components, const SpectralGrid& grid);

}  // namespace optcolour::cie
