#include "plot/shown_number.hpp"

#include <gtest/gtest.h>

namespace optcolour::plot {
namespace {

// A float in the dialogue's digits (its screen shows " .3597173", " 79.16",
// " 5.198798E-02", "-1.2345E-04"), with a 0 before a leading point, no sign blank, and a
// small number written out; a double in the shortest text that reads back to it.
TEST(ShownNumber, FloatsInTheDialoguesDigitsDoublesShortest) {
  EXPECT_EQ(shown_number(.3597173f), "0.3597173");
  EXPECT_EQ(shown_number(79.16f), "79.16");
  EXPECT_EQ(shown_number(600.0f), "600");
  EXPECT_EQ(shown_number(-0.5f), "-0.5");
  EXPECT_EQ(shown_number(12345678.0f), "1.234568E+07");
  EXPECT_EQ(shown_number(5.198798E-02f), "0.05198798");
  EXPECT_EQ(shown_number(-1.2345E-04f), "-0.00012345");
  EXPECT_EQ(shown_number(1.5E-07f), "1.5E-07");
  const struct {
    double value;
    const char* shown;
  } doubles[] = {{8.3, "8.3"}, {0.1, "0.1"}, {99.9, "99.9"}, {50, "50"}, {0.000001, "1e-06"}, {-558.706, "-558.706"}};
  for (const auto& c : doubles) EXPECT_EQ(shown_number(c.value), c.shown) << c.shown;
}

// Every Y from 0.1 to 99.9 typed with one decimal reads as typed (the dialogue's
// format gave 76 of them a tail such as 8.300000000000001).
TEST(ShownNumber, EveryTenthOfALuminanceFactorAsTyped) {
  for (int tenths = 1; tenths <= 999; ++tenths) {
    std::string typed = std::to_string(tenths / 10);
    if (tenths % 10 != 0) typed.append({'.', static_cast<char>('0' + tenths % 10)});
    EXPECT_EQ(shown_number(std::stod(typed)), typed);
  }
}

// Wavelengths to the thousandth, as the table gives l and lc.
TEST(ShownNumber, AWavelengthToTheThousandth) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {{555.4450000000001, "555.445"}, {-555.4450000000001, "-555.445"}, {600, "600"},
               {488.814f, "488.814"},          {493.9f, "493.9"},                 {569.69999, "569.7"},
               {-0.0001, "0"}};
  for (const auto& c : cases) EXPECT_EQ(shown_wavelength(c.value), c.shown) << c.shown;
}

}  // namespace
}  // namespace optcolour::plot
