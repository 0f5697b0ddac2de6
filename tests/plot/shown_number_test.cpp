#include "plot/shown_number.hpp"

#include <gtest/gtest.h>

namespace optcolour::plot {
namespace {

// The dialogue's digits (its screen shows " .3597173", "-558.706", " 79.16",
// " 5.198798E-02", "-1.2345E-04"), with a 0 before a leading point, no sign blank,
// and a small number written out.
TEST(ShownNumber, TheDialoguesDigitsWrittenOut) {
  EXPECT_EQ(shown_number(.3597173f), "0.3597173");
  EXPECT_EQ(shown_number(79.16f), "79.16");
  EXPECT_EQ(shown_number(600.0f), "600");
  EXPECT_EQ(shown_number(-0.5f), "-0.5");
  EXPECT_EQ(shown_number(12345678.0f), "1.234568E+07");
  EXPECT_EQ(shown_number(5.198798E-02f), "0.05198798");
  EXPECT_EQ(shown_number(-1.2345E-04f), "-0.00012345");
  EXPECT_EQ(shown_number(1.5E-07f), "1.5E-07");
  EXPECT_EQ(shown_number(558.706), "558.706");
  EXPECT_EQ(shown_number(-558.706), "-558.706");
}

}  // namespace
}  // namespace optcolour::plot
