#include "colour/calculation.hpp"

#include <gtest/gtest.h>

#include "expected_digits.hpp"

namespace optcolour::colour {
namespace {

using testing::single_text;

class Calculate : public ::testing::Test {
 protected:
  data::DataStream stream;
};

// The value holds what the two branches give: the ordered pair with the middle and
// middle-gap pigments, or the end pigments of the input itself.
TEST_F(Calculate, PairAndEndPigmentBranches) {
  const auto pair = calculate(stream, 600.0f);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(pair->branch, Branch::pair);
  EXPECT_EQ(pair->l, 489.996f);
  EXPECT_EQ(pair->lc, 600.0f);
  EXPECT_EQ(single_text(pair->first.tristimulus.X), "48.01398");
  EXPECT_EQ(single_text(pair->second.tristimulus.Z), "93.66461");
  EXPECT_EQ(pair->first.hue_equal.l1, 558.706);
  EXPECT_TRUE(pair->lookup_failures.empty());

  // Typed as the shorter of its pair, the input is l.
  const auto ordered = calculate(stream, 490.0f);
  ASSERT_TRUE(ordered.has_value());
  EXPECT_EQ(ordered->l, 490.0f);
  EXPECT_EQ(ordered->lc, 600.013f);

  const auto end = calculate(stream, 520.0f);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->branch, Branch::end_pigments);
  EXPECT_EQ(end->lc, 520.0f);
  EXPECT_EQ(single_text(end->first.tristimulus.X), "17.0384");
  EXPECT_EQ(single_text(end->second.tristimulus.Z), "0.8780975");
  EXPECT_EQ(end->first.hue_equal.l1, 477.487);
  EXPECT_EQ(end->second.hue_equal.l1, 578.313);
}

TEST_F(Calculate, NothingBelowTheTables) {
  EXPECT_FALSE(calculate(stream, 379.999f).has_value());
  EXPECT_FALSE(calculate(stream, 0.0f).has_value());
  EXPECT_TRUE(calculate(stream, 380.0f).has_value());
}

// An absurd wavelength still gives a value; its middle-gap moment is the overflow the
// dialogue reports, not a number.
TEST_F(Calculate, OverflowingMomentIsMissingFromTheValue) {
  const auto calculation = calculate(stream, 9000000.0f);
  ASSERT_TRUE(calculation.has_value());
  EXPECT_FALSE(calculation->second.colour_moment.has_value());
}

}  // namespace
}  // namespace optcolour::colour
