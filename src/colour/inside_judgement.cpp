/*
 * Compares a colour's distance from the white point with that of the limit found at the same
 * luminance factor and hue angle, so the colour is inside when the ratio is at most 1.
 */
#include "colour/inside_judgement.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "colour/limit_locus.hpp"

namespace optcolour::colour {

InsideJudgement judge(LimitFinder& limits, const ColourXyY& colour) {
  // Written negated so that a NaN Y is also turned away.
  if (!(colour.Y > 0 && colour.Y <= 100)) return {false, std::nullopt, std::nullopt};
  const ExtendedChromaticity white = chromaticity_of(limits.solid().white());
  if (colour.x == stored_double(white.x) && colour.y == stored_double(white.y)) return {true, 0, std::nullopt};
  if (colour.Y == 100) return {false, std::nullopt, std::nullopt};
  const extended dx = extended{colour.x} - white.x;
  const extended dy = extended{colour.y} - white.y;
  extended degrees = std::atan2(dy, dx) * (180 / std::numbers::pi_v<extended>);
  // atan2 gives -180 to 180 degrees, so -90 becomes 270.
  if (degrees < 0) degrees += 360;
  const LimitPoint limit =
      limits.at(std::clamp(colour.Y, lowest_luminance_factor, highest_luminance_factor), degrees);
  const ExtendedChromaticity at = chromaticity_of(limit.colour);
  // A colour 0.1 from the white, with its limit 0.2 away, gives 0.5: inside.
  const extended ratio = std::hypot(dx, dy) / std::hypot(at.x - white.x, at.y - white.y);
  return {ratio <= 1, stored_double(ratio), at};
}

bool judgeable(double x, double y) {
  return std::fabs(x) <= farthest_chromaticity && std::fabs(y) <= farthest_chromaticity;
}

}  // namespace optcolour::colour
