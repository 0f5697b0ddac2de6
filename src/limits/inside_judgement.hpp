#pragma once

#include <optional>

#include "colour/hue_ray.hpp"
#include "colour/limit_finder.hpp"
#include "limits/colour_line.hpp"

namespace optcolour::limits {

// Whether a colour can be an object colour: its distance from the white point divided
// by the MacAdam limit's at the same luminance factor and hue angle (the section of the
// solid is convex around the white point, so a ratio up to 1 is inside), and that limit's
// chromaticity. The white point itself (the basis's rounded to double) is inside with
// ratio 0 and has no hue angle, so no limit; Y at or beyond 0 or 100 has neither and is
// outside.
//   1931 2° under E: 0.3 0.3 50 -> inside, ratio 0.0…, limit …
struct InsideJudgement {
  bool inside;
  std::optional<double> ratio;
  std::optional<colour::ExtendedChromaticity> limit;
};
InsideJudgement judge(colour::LimitFinder& limits, const TypedColour& colour);

}  // namespace optcolour::limits
