#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "colour/hue_ray.hpp"
#include "colour/limit_finder.hpp"

namespace optcolour::colour {

// A colour as a chromaticity x, y and a luminance factor Y.
struct ColourXyY {
  double x;
  double y;
  double Y;
};

// Whether a colour can be an object colour: its distance from the white point divided
// by the MacAdam limit's at the same luminance factor and hue angle (the section of the
// solid is convex around the white point, so a ratio up to 1 is inside), and that limit's
// chromaticity. The white point itself (the basis's rounded to double) is inside with
// ratio 0 and has no hue angle, so no limit, at every Y above 0 up to 100 (the perfect
// white); any other colour at Y = 100, and every colour at Y at or below 0 or beyond 100,
// has neither and is outside. A Y within a millionth of 0 or 100 is judged against the
// limit of the nearest Y whose limit is found (0.000001 or 99.999999), which holds few
// digits of so thin a section anyway. Only for a colour that is judgeable() and has no NaN.
//   1931 2° under E: 0.3 0.3 50 -> inside, ratio 0.0…, limit …
struct InsideJudgement {
  bool inside;
  std::optional<double> ratio;
  std::optional<ExtendedChromaticity> limit;
};
InsideJudgement judge(LimitFinder& limits, const ColourXyY& colour);

// An inside row as every front end names its columns, the command line's rows and
// Python's arrays alike: the colour, the judgement and its limit, and the basis.
inline constexpr std::string_view inside_columns[] = {"x", "y", "Y", "inside", "ratio", "limit_x", "limit_y", "basis"};
inline constexpr std::size_t judgement_columns_from = 3;  // "inside": where the judgement's columns start

// A chromaticity far beyond any colour's, whose distance from the white point could be
// out of a double's range once divided by the limit's, is not judged: x and y are each
// from -1,000,000 to 1,000,000.
bool judgeable(double x, double y);
inline constexpr double farthest_chromaticity = 1e6;

// Why a chromaticity is not judgeable, as every front end says it.
inline constexpr std::string_view far_chromaticity_words = "x and y must each be from -1000000 to 1000000";

}  // namespace optcolour::colour
