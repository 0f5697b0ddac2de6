#include <gtest/gtest.h>

#include "colour/cielab.hpp"

namespace optcolour::colour {
namespace {

// Luminances computed from the CIE's formula in exact rational arithmetic by a separate
// script, on both pieces of it (the straight piece ends at L* 8) and at the ends of the
// lightnesses the picture takes; each must come back as its L* from cielab(). Within
// 2 ulp of the double: the cube of an extended value, rounded once.
TEST(LuminanceOfLightness, IsTheInverseOfCielabsLightness) {
  const struct {
    long double lightness;
    double luminance;
  } cases[] = {
      {0.00001L, 1.1070564598794539e-06}, {1, 0.11070564598794538}, {8, 0.8856451679035631},
      {20, 2.9890524416745254},           {50, 18.418651851244412}, {80, 56.681290745828036},
      {99.99999L, 99.99997413793326},
  };
  const ExtendedTristimulus white{95.047L, 100, 108.883L};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.lightness));
    const extended Y = luminance_of_lightness(c.lightness, 100);
    EXPECT_NEAR(static_cast<double>(Y), c.luminance, 2 * c.luminance * 1.1e-16);
    const Cielab lab = cielab({white.X * Y / 100, Y, white.Z * Y / 100}, white);
    EXPECT_NEAR(static_cast<double>(lab.L), static_cast<double>(c.lightness), 1e-12);
    EXPECT_NEAR(static_cast<double>(lab.a), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(lab.b), 0, 1e-12);
  }
  // A white of another luminance scales it.
  EXPECT_NEAR(static_cast<double>(luminance_of_lightness(50, 1)), 0.18418651851244412, 2 * 0.1842 * 1.1e-16);
}

}  // namespace
}  // namespace optcolour::colour
