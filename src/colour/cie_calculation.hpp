#pragma once

#include <optional>

#include "colour/calculation.hpp"
#include "colour/observer_integrals.hpp"
#include "colour/observer_locus.hpp"

namespace optcolour::colour {

// The calculator's colorimetry taken from the CIE 1931 colour-matching functions
// themselves (1-nm table, equal-energy white over 360–830 nm) instead of the embedded
// data stream: the same calculation, exact for those functions. Built once per run.
struct CieColorimetry {
  ObserverIntegrals integrals;
  ObserverLocus locus;
};

// The calculation of a typed wavelength on the CIE functions, in the classic value's
// precisions and truncations; nothing for one below 360 nm (or not a number).
// X, Y, Z are in percent of the whole spectrum 360–830 nm, so a pigment and its
// complement add up to 100 in each channel.
// 600 -> pair 489.998, 600, middle X opt 45.01631, l1 556.275, l2 -556.275.
std::optional<Calculation> calculate(const CieColorimetry& cie, float input_wavelength);

}  // namespace optcolour::colour
