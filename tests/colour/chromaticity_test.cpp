#include "colour/chromaticity.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "colour/calculation.hpp"
#include "expected_digits.hpp"

namespace optcolour::colour {
namespace {

using testing::single_text;

constexpr ExtendedTristimulus equal_energy{100, 100, 100};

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
    const auto moment = colour_moment(c.pigment, equal_energy);
    ASSERT_TRUE(moment);
    EXPECT_EQ(*moment, c.moment);
  }
}

TEST(ColourMoment, HundredthsBeyondSixteenBitsAreAnOverflow) {
  EXPECT_FALSE(colour_moment({0.0f, 327.68f, 327.68f}, equal_energy));
  EXPECT_FALSE(colour_moment({0.0f, NAN, 0.0f}, equal_energy));
}

// Under a white that is not X = Y = Z the greys are X = Y·Xn/Yn, Z = Y·Zn/Yn: the white
// itself and every grey have no moment, and a pigment's moment is its distance from the
// grey of its own Y.
TEST(ColourMoment, IsMeasuredFromTheGreyOfTheSameYUnderTheWhite) {
  const ExtendedTristimulus white{109.85L, 100, 35.585L};  // A on the 1931 observer
  struct Case {
    Tristimulus pigment;
    float moment;
  };
  const Case cases[] = {
      {{109.85f, 100.0f, 35.585f}, 0.0f},    // the white
      {{54.925f, 50.0f, 17.7925f}, 0.0f},    // the grey of half its Y
      {{0.0f, 0.0f, 0.0f}, 0.0f},            // black
      {{54.925f, 50.0f, 50.0f}, 90.51f},     // only Z off the grey: 50·100/35.585 − 50
      {{0.0f, 30.0f, 10.6755f}, 30.0f},      // only X off the grey: 30 − 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    const auto moment = colour_moment(c.pigment, white);
    ASSERT_TRUE(moment);
    EXPECT_EQ(*moment, c.moment);
  }
}

TEST(Chromaticity, AnEmptyPigmentHasNoChromaticity) {
  const PigmentChromaticity c = chromaticity({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(c.S, 0.0f);
  EXPECT_TRUE(std::isnan(c.x));
  EXPECT_TRUE(std::isnan(c.y));
}

}  // namespace
}  // namespace optcolour::colour
