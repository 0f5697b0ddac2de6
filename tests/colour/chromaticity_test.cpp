#include "colour/chromaticity.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "colour/calculation.hpp"
#include "expected_digits.hpp"

namespace optcolour::colour {
namespace {

using testing::single_text;

struct ExpectedDigits {
  std::string S, x, y;
};

void expect_digits(const PigmentChromaticity& c, const ExpectedDigits& q) {
  EXPECT_EQ(single_text(c.S), q.S);
  EXPECT_EQ(single_text(c.x), q.x);
  EXPECT_EQ(single_text(c.y), q.y);
}

class PigmentsOf : public ::testing::Test {
 protected:
  Calculation calculation_of(float input) {
    const auto calculation = calculate(stream, input);
    EXPECT_TRUE(calculation.has_value());
    return calculation.value_or(Calculation{});
  }

  data::DataStream stream;
};

TEST_F(PigmentsOf, MiddlePairFor600) {
  const Calculation calculation = calculation_of(600.0f);
  expect_digits(calculation.first.chromaticity, {"133.477", "0.3597173", "0.5928184"});
  expect_digits(calculation.second.chromaticity, {"166.523", "0.3121852", "0.1253424"});
  EXPECT_EQ(calculation.second.colour_moment, 79.16f);
}

TEST_F(PigmentsOf, EndPairAt520) {
  const Calculation calculation = calculation_of(520.0f);
  expect_digits(calculation.first.chromaticity, {"133.7658", "0.1273749", "0.1316143"});
  expect_digits(calculation.second.chromaticity, {"166.2342", "0.4990646", "0.4956532"});
  EXPECT_EQ(calculation.first.colour_moment, 81.52f);
  EXPECT_EQ(calculation.second.colour_moment, 81.52f);
}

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
