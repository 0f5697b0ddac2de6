#include "plot/locus_geometry.hpp"

#include <gtest/gtest.h>

#include "classic/classic_basis.hpp"
#include "three_point_basis.hpp"

namespace optcolour::plot {
namespace {

const LocusGeometry& classic_geometry() {
  static const classic::ClassicBasis basis;
  static const LocusGeometry geometry(basis);
  return geometry;
}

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
    const Chromaticity point = classic_geometry().locus_point(c.wavelength);
    EXPECT_NEAR(point.x, c.x, 1e-12) << c.wavelength;
    EXPECT_NEAR(point.y, c.y, 1e-12) << c.wavelength;
  }
  const auto band = classic_geometry().locus_between(489.996, 600);
  ASSERT_EQ(band.size(), 24u);  // both ends and the 22 points 490 … 595
  EXPECT_NEAR(band[1].x, 0.0454, 1e-12);
  EXPECT_NEAR(band.back().x, 0.6270, 1e-12);
}

// The purple line runs from 380 nm (0.1741, 0.0050) to 700 nm (0.7347, 0.2653); straight
// below the white point it is at y = 0.0050 + (1/3 − 0.1741) · 0.2603 / 0.5606.
TEST(LocusGeometry, RaysFromTheWhitePointMeetThePurpleLine) {
  const Chromaticity below = classic_geometry().purple_line_crossing({1.0 / 3.0, 0.2});
  EXPECT_NEAR(below.x, 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(below.y, 0.0050 + (1.0 / 3.0 - 0.1741) * 0.2603 / 0.5606, 1e-12);
  // Upwards the ray never meets it: the point itself.
  const Chromaticity above = classic_geometry().purple_line_crossing({1.0 / 3.0, 0.5});
  EXPECT_EQ(above.y, 0.5);
}

// Another basis brings its own locus, ends and white point: the ray from its white
// (0.28125, 0.3125) away from 520 nm meets its purple line at
// (506517, 140123) / 1378900, solved exactly by hand from the two lines.
TEST(LocusGeometry, IsTheBasisOwn) {
  const ThreePointBasis basis;
  const LocusGeometry geometry(basis);
  EXPECT_NEAR(geometry.white().x, 0.28125, 1e-15);
  EXPECT_NEAR(geometry.white().y, 0.3125, 1e-15);
  EXPECT_EQ(geometry.shortest_wavelength(), 400);
  EXPECT_EQ(geometry.longest_wavelength(), 700);
  EXPECT_NEAR(geometry.locus_point(460).x, 0.12, 1e-12);
  EXPECT_NEAR(geometry.locus_point(380).y, 0.01, 1e-12);

  const Chromaticity crossing =
      geometry.purple_line_crossing(geometry.opposite(geometry.locus_point(520)));
  EXPECT_NEAR(crossing.x, 506517.0 / 1378900, 1e-12);
  EXPECT_NEAR(crossing.y, 140123.0 / 1378900, 1e-12);
}

}  // namespace
}  // namespace optcolour::plot
