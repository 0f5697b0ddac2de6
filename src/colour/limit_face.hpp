#pragma once

#include <optional>
#include <vector>

#include "colour/extended_tristimulus.hpp"
#include "colour/hue_ray.hpp"
#include "colour/limit_point.hpp"
#include "colour/object_colour_solid.hpp"

namespace optcolour::colour {

// Where the ray leaves the solid through a flat face. Where n·w vanishes on a run of
// pieces (w lies in the plane n·w = 0 there: a piece whose samples both lie in it, or the
// pieces where z̄ is 0), h has a kink at n and its face is flat: the colours of the bands
// where n·w > 0 plus anything reflected on that run. The point on the ray is on the face's
// plane n·p = h(n); what the run must add is reflected by one band inside it or by all of
// it but one gap, solved on the cumulative ȳ like the two-transition colours. Nothing
// where n·w vanishes on more than one run or the run cannot add it so.
std::optional<LimitPoint> face_limit(const ObjectColourSolid& solid, const HueRay& ray,
                                     const ExtendedTristimulus& normal, const std::vector<Band>& bands);

}  // namespace optcolour::colour
