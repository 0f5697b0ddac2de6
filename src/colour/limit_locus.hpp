#pragma once

#include <vector>

#include "colour/limit_point.hpp"
#include "colour/object_colour_solid.hpp"
#include "colour/two_transition_section.hpp"

namespace optcolour::colour {

// The MacAdam limit of one luminance factor Y (0 < Y < 100), point after point around
// the white point. Where a point needs Newton's method and the last one did too, it
// starts from the last one's normal, so a run of nearby hue angles is found in a few
// steps each.
class LimitLocus {
 public:
  LimitLocus(const ObjectColourSolid& solid, extended Y);

  // The limit at the hue angle in degrees, counter-clockwise from +x around the white
  // point.
  LimitPoint point_at(extended degrees);

  // The hue angle of the j-th of `count` points: 360·j/count degrees.
  static extended hue_of(long j, long count) { return extended{360} * j / count; }

 private:
  const ObjectColourSolid& solid_;
  extended Y_;
  TwoTransitionSection section_;
  ExtendedTristimulus last_normal_{0, 0, 0};
  bool last_refined_ = false;
};

// The limit of Y at `count` hue angles 0, 360/count, … degrees.
std::vector<LimitPoint> limit_locus(const ObjectColourSolid& solid, extended Y, int count);

// The limit of Y at one hue angle, found on its own.
LimitPoint limit_at(const ObjectColourSolid& solid, extended Y, extended degrees);

}  // namespace optcolour::colour
