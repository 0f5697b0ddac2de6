#pragma once

#include "colour/limit_point.hpp"
#include "colour/object_colour_solid.hpp"

namespace optcolour::colour {

// What a point of the limit is given out as, each value rounded once to double: its
// chromaticity, its X, Y, Z, and CIELAB against the basis's white with its chroma C*ab
// and hue angle h_ab in degrees (0 to 360).
//   1931 2° under E, Y 50 at 0°: x 0.47…, y 0.33…, Y 50.000…, L 76.06…
struct LimitValues {
  double x;
  double y;
  double X;
  double Y;
  double Z;
  double L;
  double a;
  double b;
  double C;
  double h;
};
LimitValues limit_values(const ObjectColourSolid& solid, const LimitPoint& point);

}  // namespace optcolour::colour
