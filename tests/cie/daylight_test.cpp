#include <gtest/gtest.h>

#include "cie/daylight.hpp"

namespace optcolour::cie {
namespace {

// M1 and M2 by the CIE's daylight method, rounded to three decimals: expected values
// from the exact evaluation of tools/cie_reference.py --white --illuminant D<T>K. Both
// formulas for x_D (up to 7000 K, and above), and both ends of the range; 6504 K is D65.
// A wrong coefficient or rounding moves a factor by at least 0.001; 1e-12 allows only
// the decimal's rounding to binary.
TEST(Daylight, FactorsOfTheCiesMethodRoundedToThousandths) {
  const struct {
    double kelvin;
    double M1;
    double M2;
  } cases[] = {
      {4000, -1.505, 2.827},   // unrounded -1.504593, 2.826502
      {5003, -1.039, 0.362},   // -1.038559, 0.362345
      {6504, -0.294, -0.689},  // -0.294470, -0.689214
      {7000, -0.070, -0.757},  // -0.069557, -0.757033
      {7504, 0.145, -0.760},   // 0.145224, -0.759751
      {25000, 2.907, 1.655},   // 2.906880, 1.655074
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kelvin);
    const DaylightFactors factors = daylight_factors(c.kelvin);
    EXPECT_NEAR(factors.M1, c.M1, 1e-12);
    EXPECT_NEAR(factors.M2, c.M2, 1e-12);
  }
}

}  // namespace
}  // namespace optcolour::cie
