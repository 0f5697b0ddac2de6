#include "plot/locus_geometry.hpp"

#include <gtest/gtest.h>

namespace optcolour::plot {
namespace {

// Published points (the csv's 600-, 605- and 700-nm rows) and straight lines between.
TEST(LocusGeometry, WavelengthsSitOnTheDrawnLocus) {
  struct Case {
    double wavelength;
    double x;
    double y;
  };
  const Case cases[] = {
      {600, 0.6270, 0.3725},      {602.5, 0.6376, 0.36195},  {380, 0.1741, 0.0050},
      {700, 0.7347, 0.2653},      {800, 0.7347, 0.2653},     {300, 0.1741, 0.0050},
  };
  for (const Case& c : cases) {
    const Chromaticity point = locus_point(c.wavelength);
    EXPECT_NEAR(point.x, c.x, 1e-12) << c.wavelength;
    EXPECT_NEAR(point.y, c.y, 1e-12) << c.wavelength;
  }
  const auto band = locus_between(489.996, 600);
  ASSERT_EQ(band.size(), 24u);  // both ends and the 22 points 490 … 595
  EXPECT_NEAR(band[1].x, 0.0454, 1e-12);
  EXPECT_NEAR(band.back().x, 0.6270, 1e-12);
}

// The purple line runs from 380 nm (0.1741, 0.0050) to 700 nm (0.7347, 0.2653); straight
// below the white point it is at y = 0.0050 + (1/3 − 0.1741) · 0.2603 / 0.5606.
TEST(LocusGeometry, RaysFromTheWhitePointMeetThePurpleLine) {
  const Chromaticity below = purple_line_crossing({1.0 / 3.0, 0.2});
  EXPECT_NEAR(below.x, 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(below.y, 0.0050 + (1.0 / 3.0 - 0.1741) * 0.2603 / 0.5606, 1e-12);
  // Upwards the ray never meets it: the point itself.
  const Chromaticity above = purple_line_crossing({1.0 / 3.0, 0.5});
  EXPECT_EQ(above.y, 0.5);
}

}  // namespace
}  // namespace optcolour::plot
