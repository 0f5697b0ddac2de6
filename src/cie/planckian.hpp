#pragma once

#include <vector>

#include "cie/observer.hpp"

namespace optcolour::cie {

// A Planckian (black-body) radiator of a temperature, 1000–25000 K, by Planck's law with
// the modern c2 = 1.4388×10⁻² m·K, scaled to 100 at 560 nm:
//   S(λ) = 100·(560/λ)^5·(exp(c2/(T·560 nm)) − 1)/(exp(c2/(T·λ)) − 1)
// in long double, each value rounded once. (Illuminant A keeps its own definition, the
// older c2 = 1.435×10⁻² m·K at 2848 K.)
//   2856 K: 560 nm -> 100; 500 nm -> 59.87…
inline constexpr double planckian_coolest_kelvin = 1000;
inline constexpr double planckian_warmest_kelvin = 25000;

std::vector<double> planckian_spectrum(double kelvin, const SpectralGrid& grid);

}  // namespace optcolour::cie
