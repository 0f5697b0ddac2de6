#pragma once

#include <string_view>

namespace optcolour::testing {

// White points as CIE 15 publishes them, to the five decimals it gives: the
// chromaticity of the perfect reflector under the illuminant, for the 2° and the 10°
// observer.
struct PublishedWhitePoint {
  int observer_degrees;  // 2 or 10
  std::string_view illuminant;
  double x;
  double y;
};

inline constexpr PublishedWhitePoint published_white_points[] = {
    {2, "A", 0.44757, 0.40745},   {2, "C", 0.31006, 0.31616},  {2, "D50", 0.34567, 0.35850},
    {2, "D65", 0.31271, 0.32902}, {10, "A", 0.45117, 0.40594}, {10, "D65", 0.31382, 0.33100},
};

// CIE 15 sums its 5-nm tables; the calculator integrates the 1-nm observer with the
// illuminant straight between its 5-nm values. The two agree to within a unit of the
// fourth decimal, not to the fifth.
inline constexpr double published_white_point_tolerance = 1e-4;

}  // namespace optcolour::testing
