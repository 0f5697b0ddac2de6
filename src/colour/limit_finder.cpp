#include "colour/limit_finder.hpp"

#include <cmath>

#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"

namespace optcolour::colour {
namespace {

// The rungs stand every half percent of the white up to 50: above it a limit is the
// complement of one below. Under the first rung the bands are narrow and their hues move
// fast with the luminance, and the points are found on their own.
constexpr extended rung_step = 0.5L;
constexpr int rung_count = 100;
constexpr int section_starts = 12;

}  // namespace

LimitFinder::LimitFinder(const ObjectColourSolid& solid) : solid_(solid), rungs_(rung_count) {}

const TwoTransitionSection& LimitFinder::rung_near(extended Y) {
  const auto k = static_cast<std::size_t>(std::lround(Y / rung_step)) - 1;
  if (!rungs_[k]) {
    rungs_[k] = std::make_unique<TwoTransitionSection>(solid_, rung_step * static_cast<extended>(k + 1),
                                                        section_starts);
  }
  return *rungs_[k];
}

LimitPoint LimitFinder::at(extended Y, extended degrees) {
  if (Y > 50) return complement_of(solid_, at(100 - Y, opposite_hue(degrees)));
  if (Y < rung_step) return limit_at(solid_, Y, degrees);
  const HueRay ray = hue_ray(solid_.white(), Y, degrees);
  const std::optional<TwoTransitionColour> start = rung_near(Y).at_hue_of(Y, ray);
  if (!start) return limit_at(solid_, Y, degrees);
  return limit_point(solid_, ray, *start);
}

}  // namespace optcolour::colour
