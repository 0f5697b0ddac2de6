#pragma once

#include "colour/object_colour_solid.hpp"

namespace optcolour::colour {

// The volume of the object-colour solid in CIELAB (cubic ΔE*ab units), from the exact
// sections of its mesh rings (see SolidMesh): each ring's area is that of its polygon of
// `points` CIELAB hues, extrapolated in the number of points from the polygon of every
// second one (the error of an inscribed polygon falls as 1/points²); the areas are
// integrated over L* by the trapezoid rule between the rings, and from the first and
// last ring to the poles, where a section shrinks to a point, as a power of the
// distance to the pole that the two rings nearest it show. The estimated error is the
// difference to the same computed at half the resolution (every second ring and point
// where they are a whole subset of these, else rings of their own): it bounds the error
// of the full resolution from above wherever the error shrinks with the resolution.
struct SolidVolume {
  extended volume;
  extended estimated_error;
};
SolidVolume solid_volume(const ObjectColourSolid& solid, long steps, long points);

}  // namespace optcolour::colour
