#pragma once

#include <cstddef>
#include <vector>

#include "colour/limit_point.hpp"
#include "colour/object_colour_solid.hpp"
#include "colour/two_transition_section.hpp"

namespace optcolour::colour {

// The luminance factors whose limits are found: from a millionth of the white to a
// millionth short of it. A band edge resolves some 1e-16 nm, so the limit of a smaller
// Y, a band narrower than 1e-6 nm, would keep few digits; the limit's luminance and hue
// are found to 1e-9 of themselves from Y = 0.001, to some 1e-7 at Y = 0.000001.
inline constexpr double lowest_luminance_factor = 1e-6;
inline constexpr double highest_luminance_factor = 99.999999;
inline bool limit_is_found(double Y) { return Y >= lowest_luminance_factor && Y <= highest_luminance_factor; }

// The MacAdam limit of one luminance factor Y (from the lowest to the highest above),
// point after point around the white point. Where a point needs Newton's method and the last one did too, it
// starts from the last one's normal, so a run of nearby hue angles is found in a few
// steps each. The solid is symmetric through the grey of Y = 50: the limit of Y at a hue
// is the complement (the white less it) of the limit of 100 − Y at the opposite hue, and
// a Y above 50 is found so, from the colours of the smaller luminance, whose small bands
// keep their digits where the white less a tiny gap would lose them.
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
  bool complement_;  // found at 100 − Y and the opposite hue
  extended Y_;       // the luminance the points are found at
  TwoTransitionSection section_;
  ExtendedTristimulus last_normal_{0, 0, 0};
  bool last_refined_ = false;
};

// The points of a locus (a LimitLocus, or any with point_at(degrees) that finds a point
// fastest after its neighbour) at `count` hue angles 0, 360/count, … degrees, in order.
template <typename Locus>
auto points_around(Locus& locus, int count) {
  std::vector<decltype(locus.point_at(extended{}))> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) points.push_back(locus.point_at(LimitLocus::hue_of(j, count)));
  return points;
}

// The limit of Y at `count` hue angles 0, 360/count, … degrees.
std::vector<LimitPoint> limit_locus(const ObjectColourSolid& solid, extended Y, int count);

// The limit of Y at one hue angle, found on its own.
LimitPoint limit_at(const ObjectColourSolid& solid, extended Y, extended degrees);

// The white less the point, reflecting where it does not, with the opposite normal.
LimitPoint complement_of(const ObjectColourSolid& solid, const LimitPoint& point);

}  // namespace optcolour::colour
