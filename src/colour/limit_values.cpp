/*
 * Turns a limit point's colour into the values given out: chromaticity, X, Y, Z, CIELAB against
 * the solid's white, chroma and hue, each rounded to double once from extended precision.
 */
#include "colour/limit_values.hpp"

#include "colour/cielab.hpp"
#include "colour/hue_ray.hpp"

namespace optcolour::colour {

LimitValues limit_values(const ObjectColourSolid& solid, const LimitPoint& point) {
  const ExtendedChromaticity xy = chromaticity_of(point.colour);
  // The reference white is the perfect reflector's colour, scaled so its Y is 100.
  const Cielab lab = cielab(point.colour, solid.white());
  // Just below 360 the angle may round up to it, which is 0 again.
  const double h = stored_double(hue_angle_of(lab));
  return {stored_double(xy.x),           stored_double(xy.y),           stored_double(point.colour.X),
          stored_double(point.colour.Y), stored_double(point.colour.Z), stored_double(lab.L),
          stored_double(lab.a),          stored_double(lab.b),          stored_double(chroma_of(lab)),
          h == 360 ? 0 : h};
}

}  // namespace optcolour::colour
