#pragma once

#include <vector>

#include "colour/lab_hue_search.hpp"
#include "colour/object_colour_solid.hpp"

namespace optcolour::colour {

// The cusps of the object-colour solid: at each of `count` CIELAB hue angles 0,
// 360/count, … degrees, the point of largest chroma C*ab on the solid's boundary at that
// hue, a maximum over L* of the chroma of the limit at the hue. The cusp's L* moves
// little from one hue to the next, so each is sought first beside the last one's; the
// maximum is closed in by golden sections and parabolas through the last three chromas,
// to a ten-thousandth of a unit of L* (the chroma, flat at its maximum, then within some 1e-9 of it).
//   1931 2° under D65, 4 hues: L* about 58, 93, 53 and 30
std::vector<LabHuePoint> cusps(const ObjectColourSolid& solid, int count);

}  // namespace optcolour::colour
