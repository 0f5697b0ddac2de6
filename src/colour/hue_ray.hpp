#pragma once

#include "colour/extended_tristimulus.hpp"

namespace optcolour::colour {

// The colours of one luminance factor Y whose chromaticity lies at a hue angle from the
// white point. The chromaticities on a line through the white point are the colours of a
// plane through the origin, so at a fixed Y they form a straight line in X, Y, Z: the
// ray from the grey (the white scaled to Y) in `direction`, which has no Y part. Moving
// along it moves the chromaticity away from the white point at the hue angle.
//   white 100, 100, 100 (x = y = 1/3), Y 50, 0° -> grey 50, 50, 50, direction ∝ (1, 0, -1)
struct HueUnit {
  extended c;
  extended s;
};
struct HueRay {
  ExtendedTristimulus grey;
  ExtendedTristimulus direction;
  HueUnit unit;  // the angle's cosine and sine, which measure the hue again without them
};

// The cosine and sine of an angle in degrees, found from the angle within 45° of an axis,
// where the functions need no long reduction of their argument: 90 -> 0, 1.
HueUnit hue_unit(extended degrees);

// The hue angle opposite to one from 0 to 360 degrees, within 0 to 360 degrees.
inline extended opposite_hue(extended degrees) { return degrees < 180 ? degrees + 180 : degrees - 180; }

// The ray of a hue angle in degrees, counter-clockwise from +x around the white point.
HueRay hue_ray(const ExtendedTristimulus& white, extended Y, extended degrees);

// A colour's chromaticity x, y with extended precision.
struct ExtendedChromaticity {
  extended x;
  extended y;
};
ExtendedChromaticity chromaticity_of(const ExtendedTristimulus& colour);

}  // namespace optcolour::colour
