#pragma once

#include <vector>

#include "colour/extended_tristimulus.hpp"
#include "colour/hue_ray.hpp"
#include "colour/object_colour_solid.hpp"
#include "colour/two_transition.hpp"

namespace optcolour::colour {

// A point of the MacAdam limit: where the ray of a hue angle from the grey of a
// luminance factor leaves the object-colour solid. It is the optimal colour of its
// normal n, reflecting exactly where n·w(λ) > 0, so n·colour = h(n) and no object colour
// lies beyond it. Its colour is the integral of its own bands.
struct LimitPoint {
  ExtendedTristimulus colour;
  std::vector<Band> bands;
  int transitions;  // the edges of the bands strictly inside the spectrum
  ExtendedTristimulus normal;
  bool refined;  // found by Newton's method: the two-transition colour was not on the limit
};

// The limit on the ray, starting from the two-transition colour of its luminance at its
// hue, whose normal is w(from) × w(to): when n·w changes sign only at those two edges,
// that colour is already on the limit. Otherwise the normal is refined by Newton's
// method on the convex problem min h(n) − n·grey over n·direction = const, whose solution
// reflects a colour on the ray; from `near` where given (the normal of a neighbouring
// point that was refined too, which lies closer than the two-transition normal does).
LimitPoint limit_point(const ObjectColourSolid& solid, const HueRay& ray, const TwoTransitionColour& start,
                       const ExtendedTristimulus* near = nullptr);

}  // namespace optcolour::colour
