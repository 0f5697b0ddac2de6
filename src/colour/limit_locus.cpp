/*
 * Finds MacAdam limit points at one luminance factor, either alone through limit_at or hue after
 * hue through LimitLocus, which keeps one TwoTransitionSection and the last refined normal between
 * calls. A Y above 50 is solved at 100 − Y and the opposite hue, then turned back with
 * complement_of. Calling point_at in hue order lets each refined point start from its neighbour's
 * normal.
 */
#include "colour/limit_locus.hpp"

#include "colour/hue_ray.hpp"
#include "colour/tristimulus_vectors.hpp"

namespace optcolour::colour {
namespace {

// A locus samples the two-transition curve at every nanometre of the edge `from`, so
// that each hue is solved on a short bracket; a single point does with fewer.
constexpr int locus_starts = 470;
constexpr int single_point_starts = 12;

}  // namespace

// The gaps between the point's bands, taken in order across the spectrum: with a spectrum of 360
// to 830 nm and one band [400, 500], the gaps are [360, 400] and [500, 830]. The gaps share the
// bands' inner edges, so the transition count carries over unchanged.
LimitPoint complement_of(const ObjectColourSolid& solid, const LimitPoint& point) {
  std::vector<Band> gaps;
  extended start = solid.first_nm();
  for (const Band& band : point.bands) {
    if (band.from > start) gaps.push_back({start, band.from});
    start = band.to;
  }
  if (start < solid.last_nm()) gaps.push_back({start, solid.last_nm()});
  return {solid.white() - point.colour, gaps, point.transitions, extended{-1} * point.normal, point.refined};
}

LimitLocus::LimitLocus(const ObjectColourSolid& solid, extended Y)
    : solid_(solid), complement_(Y > 50), Y_(complement_ ? 100 - Y : Y), section_(solid, Y_, locus_starts) {}

LimitPoint LimitLocus::point_at(extended degrees) {
  const extended hue = complement_ ? opposite_hue(degrees) : degrees;
  const HueRay ray = hue_ray(solid_.white(), Y_, hue);
  // A neighbour's normal is used only when that neighbour was refined too.
  LimitPoint point = limit_point(solid_, ray, section_.at_hue(ray),
                                 last_refined_ ? &last_normal_ : nullptr);
  last_normal_ = point.normal;
  last_refined_ = point.refined;
  return complement_ ? complement_of(solid_, point) : point;
}

std::vector<LimitPoint> limit_locus(const ObjectColourSolid& solid, extended Y, int count) {
  LimitLocus locus(solid, Y);
  return points_around(locus, count);
}

LimitPoint limit_at(const ObjectColourSolid& solid, extended Y, extended degrees) {
  if (Y > 50) return complement_of(solid, limit_at(solid, 100 - Y, opposite_hue(degrees)));
  // Each call builds its own small section, with no state shared between calls.
  const TwoTransitionSection section(solid, Y, single_point_starts);
  const HueRay ray = hue_ray(solid.white(), Y, degrees);
  return limit_point(solid, ray, section.at_hue(ray));
}

}  // namespace optcolour::colour
