#include "numbers/typed_decimal.hpp"

#include <gtest/gtest.h>

namespace optcolour::numbers {
namespace {

TEST(TypedDecimal, ExactDigitsAndTheValueTheDialogueStores) {
  struct Case {
    const char* text;
    const char* digits;
    int exponent;
    float value;
  };
  const Case cases[] = {
      {"600", "6", 2, 600.0f},
      {"0.25", "25", -2, 0.25f},
      {"3.8E2", "38", 1, 380.0f},
      {"380.001", "380001", -3, 380.001f},
      {"1e-3", "1", -3, 0.001f},
      {"-80", "8", 1, -80.0f},
      {"0", "", 0, 0.0f},
      {"12.345678", "12345678", -6, 12.345678f},
  };
  for (const Case& c : cases) {
    const auto decimal = typed_decimal(c.text);
    ASSERT_TRUE(decimal.has_value()) << c.text;
    EXPECT_EQ(decimal->digits, c.digits) << c.text;
    EXPECT_EQ(decimal->exponent, c.exponent) << c.text;
    EXPECT_EQ(decimal->value, c.value) << c.text;
  }
}

// What the dialogue refuses at the keyboard, and what it takes but is no plain
// decimal (a based number, a field still waiting for its exponent), is no argument.
TEST(TypedDecimal, RefusesWhatIsNotAWholeTypedDecimal) {
  for (const char* text : {"", "abc", "12.3456789", "05", "1,5", "&H1F", "\"600\"", "1E-", "-",
                           ".", "600nm", "1E40", "1D2"}) {
    EXPECT_FALSE(typed_decimal(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace optcolour::numbers
