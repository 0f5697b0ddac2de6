#pragma once

#include <memory>
#include <vector>

#include "colour/limit_point.hpp"
#include "colour/object_colour_solid.hpp"
#include "colour/two_transition_section.hpp"

namespace optcolour::colour {

// Limits at any luminance factors and hue angles, one after another, as a filter of
// colours asks for them. A point found on its own needs a two-transition section of its
// own luminance, some twenty colours, only to bracket its hue; here the sections of a
// ladder of luminances, each built when first needed, bracket it instead: the hue turns
// little between the same edges at a nearby luminance, so a point takes two colours to
// bracket it. Where the bracket does not hold, the point is found on its own. The points
// are the limits limit_at() finds, to the same tolerances.
class LimitFinder {
 public:
  explicit LimitFinder(const ObjectColourSolid& solid);

  const ObjectColourSolid& solid() const { return solid_; }

  // The limit of Y (from the lowest to the highest luminance factor) at the hue angle.
  LimitPoint at(extended Y, extended degrees);

 private:
  const TwoTransitionSection& rung_near(extended Y);

  const ObjectColourSolid& solid_;
  std::vector<std::unique_ptr<TwoTransitionSection>> rungs_;
};

}  // namespace optcolour::colour
