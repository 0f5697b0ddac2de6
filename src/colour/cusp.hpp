#pragma once

#include <vector>

#include "colour/lab_hue_search.hpp"
#include "colour/object_colour_solid.hpp"

namespace optcolour::colour {

// The cusps of the object-colour solid: at each of `count` CIELAB hue angles 0,
// 360/count, … degrees, the point of largest chroma C*ab on the solid's boundary at that
// hue, the maximum over all L* of the chroma of the limit at the hue. Rings of the solid
// ten units of L* apart bracket each hue's largest chroma between two of them; within
// that, the cusp's L* moves little from one hue to the next, so each is sought first
// beside the last one's, and closed in by golden sections and parabolas through the last
// three chromas, to a millionth of a unit of L*. The chroma need not be flat at its
// maximum: where a flat face of the solid meets its curved part there, C*(L*) has a
// corner, some two units of chroma per unit of L* either side, and the cusp's chroma is
// then within some 1e-6 of the largest.
//   1931 2° under D65, 4 hues: L* about 58, 93, 53 and 30
std::vector<LabHuePoint> cusps(const ObjectColourSolid& solid, int count);

}  // namespace optcolour::colour
