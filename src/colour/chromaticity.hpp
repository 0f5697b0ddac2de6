#pragma once

#include <optional>

#include "colour/extended_tristimulus.hpp"
#include "colour/tristimulus.hpp"

namespace optcolour::colour {

// A point of the chromaticity diagram.
struct Chromaticity {
  double x;
  double y;
};

// A pigment's sum S = X + Y + Z and its chromaticity x = X/S, y = Y/S.
struct PigmentChromaticity {
  float S;
  float x;
  float y;
};
PigmentChromaticity chromaticity(const Tristimulus& pigment);

// The colour moment "M voll": the pigment's distance from the grey of the same Y under
// the white Xn, Yn, Zn, √((Y − X·Yn/Xn)² + (Y − Z·Yn/Zn)²), rounded to hundredths (ties
// to even: 0.125 -> 0.12). Nothing when the hundredths leave the 16-bit range (the
// "Overflow" of the rounding).
std::optional<float> colour_moment(const Tristimulus& pigment, const ExtendedTristimulus& white);

}  // namespace optcolour::colour
