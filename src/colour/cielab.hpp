#pragma once

#include "colour/extended_tristimulus.hpp"

namespace optcolour::colour {

// CIE 1976 L*, a*, b* of a colour against a white (Xn, Yn, Zn), in the CIE's formulas:
// f(t) = t^(1/3) above (6/29)³, and t/(3·(6/29)²) + 4/29 below.
//   white 95.047, 100, 108.883: the white itself -> 100, 0, 0; X, Y, Z 0 -> 0, 0, 0
struct Cielab {
  extended L;
  extended a;
  extended b;
};
Cielab cielab(const ExtendedTristimulus& colour, const ExtendedTristimulus& white);

// The luminance Y whose L* against a white of luminance Yn is the lightness: the inverse
// of L* = 116·f(Y/Yn) − 16.
//   L* 50, Yn 100 -> 18.418…     L* 8, Yn 100 -> 0.8856… (on the straight piece)
extended luminance_of_lightness(extended lightness, extended white_Y);

// The chroma C*ab and the hue angle h_ab in degrees, from 0 (the +a* axis) towards +b*,
// within 0 to 360.
extended chroma_of(const Cielab& lab);
extended hue_angle_of(const Cielab& lab);

}  // namespace optcolour::colour
