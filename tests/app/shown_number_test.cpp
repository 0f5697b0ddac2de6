#include "app/shown_number.hpp"

#include <gtest/gtest.h>

namespace optcolour::app {
namespace {

// The dialogue's digits (its screen shows " .3597173", "-558.706", " 79.16"), with a 0
// before a leading point and no sign blank.
TEST(ShownNumber, TheDialoguesDigitsWithALeadingZero) {
  EXPECT_EQ(shown_number(.3597173f), "0.3597173");
  EXPECT_EQ(shown_number(79.16f), "79.16");
  EXPECT_EQ(shown_number(600.0f), "600");
  EXPECT_EQ(shown_number(-0.5f), "-0.5");
  EXPECT_EQ(shown_number(12345678.0f), "1.234568E+07");
  EXPECT_EQ(shown_number(558.706), "558.706");
  EXPECT_EQ(shown_number(-558.706), "-558.706");
}

}  // namespace
}  // namespace optcolour::app
