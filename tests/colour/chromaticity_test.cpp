#include "colour/chromaticity.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "colour/calculation.hpp"
#include "expected_digits.hpp"

namespace optcolour::colour {
namespace {

using testing::single_text;

TEST(ColourMoment, RoundsToHundredthsWithTiesToEven) {
  struct Case {
    Tristimulus pigment;
    float moment;
  };
  const Case cases[] = {
      {{40.0f, 40.0f, 40.0f}, 0.0f},         // a grey has none
      {{0.0f, 0.125f, 0.125f}, 0.12f},       // 12.5 hundredths, down to the even 12
      {{0.0f, 2.375f, 2.375f}, 2.38f},       // 237.5 hundredths, up to the even 238
      {{0.0f, 3.0f, -1.0f}, 5.0f},           // both differences: 3, 4, 5
      {{0.0f, 327.67f, 327.67f}, 327.67f},   // the largest 16-bit hundredths
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    const auto moment = colour_moment(c.pigment);
    ASSERT_TRUE(moment);
    EXPECT_EQ(*moment, c.moment);
  }
}

TEST(ColourMoment, HundredthsBeyondSixteenBitsAreAnOverflow) {
  EXPECT_FALSE(colour_moment({0.0f, 327.68f, 327.68f}));
  EXPECT_FALSE(colour_moment({0.0f, NAN, 0.0f}));
}

TEST(Chromaticity, AnEmptyPigmentHasNoChromaticity) {
  const PigmentChromaticity c = chromaticity({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(c.S, 0.0f);
  EXPECT_TRUE(std::isnan(c.x));
  EXPECT_TRUE(std::isnan(c.y));
}

}  // namespace
}  // namespace optcolour::colour
