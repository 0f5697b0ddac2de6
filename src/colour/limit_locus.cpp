#include "colour/limit_locus.hpp"

#include "colour/hue_ray.hpp"

namespace optcolour::colour {
namespace {

// A locus samples the two-transition curve at every nanometre of the edge `from`, so
// that each hue is solved on a short bracket; a single point does with fewer.
constexpr int locus_starts = 470;
constexpr int single_point_starts = 24;

}  // namespace

LimitLocus::LimitLocus(const ObjectColourSolid& solid, extended Y)
    : solid_(solid), Y_(Y), section_(solid, Y, locus_starts) {}

LimitPoint LimitLocus::point_at(extended degrees) {
  LimitPoint point = limit_point(solid_, hue_ray(solid_.white(), Y_, degrees), section_.at_hue(degrees),
                                 last_refined_ ? &last_normal_ : nullptr);
  last_normal_ = point.normal;
  last_refined_ = point.refined;
  return point;
}

std::vector<LimitPoint> limit_locus(const ObjectColourSolid& solid, extended Y, int count) {
  LimitLocus locus(solid, Y);
  std::vector<LimitPoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) points.push_back(locus.point_at(LimitLocus::hue_of(j, count)));
  return points;
}

LimitPoint limit_at(const ObjectColourSolid& solid, extended Y, extended degrees) {
  const TwoTransitionSection section(solid, Y, single_point_starts);
  return limit_point(solid, hue_ray(solid.white(), Y, degrees), section.at_hue(degrees));
}

}  // namespace optcolour::colour
