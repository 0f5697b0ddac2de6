#include "plot/locus_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "classic/classic_basis.hpp"
#include "three_point_basis.hpp"

namespace optcolour::plot {
namespace {

const LocusGeometry& classic_geometry() {
  static const classic::ClassicBasis basis;
  static const LocusGeometry geometry(basis);
  return geometry;
}

// A wavelength sits where the calculation has it: on the classic tables' locus pieces,
// which meet the published points (the csv's rows) to the single precision they are
// stored in and curve between them; between 495 and 565 nm, where the tables hold no
// pieces, on the straight line drawn between the published points; from 700 nm on at
// the locus's end, as the calculation takes it.
TEST(LocusGeometry, WavelengthsSitWhereTheCalculationHasThem) {
  struct Case {
    double wavelength;
    double x;
    double y;
    double tolerance;
  };
  const Case cases[] = {
      {600, 0.6270, 0.3725, 1e-7},      {380, 0.1741, 0.0050, 1e-7},
      {490, 0.0454, 0.2950, 1e-7},      {520, 0.0743, 0.8338, 1e-12},
      {512.5, (0.0139 + 0.0389) / 2, (0.7502 + 0.8120) / 2, 1e-12},
      {700, 0.7347, 0.2653, 1e-12},     {800, 0.7347, 0.2653, 1e-12},
      {300, 0.1741, 0.0050, 1e-12},
  };
  for (const Case& c : cases) {
    const Chromaticity point = classic_geometry().locus_point(c.wavelength);
    EXPECT_NEAR(point.x, c.x, c.tolerance) << c.wavelength;
    EXPECT_NEAR(point.y, c.y, c.tolerance) << c.wavelength;
  }
  // Between 490 and 495 nm the locus bends most: the pieces' 492.5 nm lies well off
  // the chord's middle (0.03440, 0.35385), towards the outside of the curve.
  const Chromaticity bent = classic_geometry().locus_point(492.5);
  EXPECT_GT(std::hypot(bent.x - 0.03440, bent.y - 0.35385), 5e-4);
  EXPECT_LT(bent.x, 0.03440);

  const auto band = classic_geometry().locus_between(489.996, 600);
  ASSERT_EQ(band.size(), 24u);  // both ends and the 22 points 490 … 595
  EXPECT_NEAR(band[1].x, 0.0454, 1e-12);
  EXPECT_NEAR(band.back().x, 0.6270, 1e-7);
}

// Straight across the white point from a wavelength's point lies its compensative
// wavelength: the point found is on the line through the white point, on the locus
// (within the pieces' tolerance of 1e-3 nm of the calculation's 600 for 489.996 nm).
TEST(LocusGeometry, FindsThePointAcrossTheWhitePoint) {
  const LocusGeometry& geometry = classic_geometry();
  const Chromaticity from = geometry.locus_point(489.996);
  const Chromaticity across = geometry.point_across(from, 600);
  const Chromaticity w = geometry.white();
  EXPECT_NEAR((across.x - w.x) * (w.y - from.y) - (across.y - w.y) * (w.x - from.x), 0, 1e-15);
  EXPECT_GT((across.x - w.x) * (w.x - from.x), 0);  // beyond the white point, not back
  const Chromaticity at_600 = geometry.locus_point(600);
  EXPECT_NEAR(across.x, at_600.x, 1e-3);
  EXPECT_NEAR(across.y, at_600.y, 1e-3);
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
