#include "colour/hue_ray.hpp"

#include <cmath>
#include <numbers>

namespace optcolour::colour {

HueUnit hue_unit(extended degrees) {
  // The nearest quarter, found in double precision; the rest is exact.
  const long quarters = std::lround(stored_double(degrees / 90));
  const extended r = (degrees - 90 * static_cast<extended>(quarters)) * (std::numbers::pi_v<extended> / 180);
  const extended c = std::cos(r);
  const extended s = std::sin(r);
  switch (quarters & 3) {
    case 1:
      return {-s, c};
    case 2:
      return {-c, -s};
    case 3:
      return {s, -c};
    default:
      return {c, s};
  }
}

HueRay hue_ray(const ExtendedTristimulus& white, extended Y, extended degrees) {
  const HueUnit unit = hue_unit(degrees);
  const auto [c, s] = unit;
  const ExtendedChromaticity w = chromaticity_of(white);
  // A colour of luminance Y at x, y is Y·(x/y, 1, (1 − x − y)/y); its derivative as x, y
  // leave the white point at the angle, up to the positive factor Y/y².
  const extended scale = Y / 100;
  return {{scale * white.X, scale * white.Y, scale * white.Z},
          {c * w.y - s * w.x, 0, -c * w.y - s * (1 - w.x)},
          unit};
}

ExtendedChromaticity chromaticity_of(const ExtendedTristimulus& colour) {
  const extended S = colour.X + colour.Y + colour.Z;
  return {colour.X / S, colour.Y / S};
}

}  // namespace optcolour::colour
