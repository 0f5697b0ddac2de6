/*
 * Tests item_text, which writes a double in fixed form without trailing zeros, or in an exponent
 * form with a sign and two exponent digits once fixed form would need more than fifteen decimals.
 * The value is rounded to sixteen significant digits and then to fifteen.
 */
#include <gtest/gtest.h>

#include "item_text.hpp"

namespace {

using optcolour::tools::item_text;

struct TextCase {
  double value;
  const char* text;
};

TEST(ItemText, FixedFormWithLeadingZeroAndNoTrailingZeros) {
  const TextCase cases[] = {
      {0.0, "0"},
      {380.0, "380"},
      {622.5001, "622.5001"},
      {0.0002, "0.0002"},
      {-0.164257858627008, "-0.164257858627008"},
      {2209885720375.37, "2209885720375.37"},
      {1e-15, "0.000000000000001"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(item_text(c.value), c.text) << c.value;
}

// 1e-15 still fits in fifteen decimals, but 1.5e-15 and -0.0999122233362143 would need sixteen, so
// they switch to the exponent form.
TEST(ItemText, ExponentFormBeyondFifteenDecimals) {
  const TextCase cases[] = {
      {-0.0999122233362143, "-9.99122233362143E-02"},
      {-2.30604774046655e-07, "-2.30604774046655E-07"},
      {1.5e-15, "1.5E-15"},
      {1e15, "1E+15"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(item_text(c.value), c.text) << c.value;
}

// 18.11044223199815 is stored as 18.1104422319981495…: rounded once to 15 digits it
// would end in 1; via 16 digits (…815) the tie goes away from zero.
TEST(ItemText, RoundsToSixteenDigitsThenFifteen) {
  // Rounding can carry into a new digit: 9.999999999999995 becomes 10.
  const TextCase cases[] = {
      {18.11044223199815, "18.1104422319982"},
      {-18.11044223199815, "-18.1104422319982"},
      {0.99999999999999994, "1"},
      {9.999999999999995, "10"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(item_text(c.value), c.text) << c.value;
}

}  // namespace
