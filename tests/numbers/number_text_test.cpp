/*
 * Checks number_text, which writes a float or a double as text. Its output puts a space before a
 * value that is not negative and a minus before one that is, drops the 0 before the point, and
 * writes both zeros as " 0". A value is written out in plain digits while that fits; otherwise it
 * takes an exponent with a sign and at least two digits, E for a float and D for a double. Each
 * table of value and text runs through the same comparison.
 */
#include "numbers/number_text.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace optcolour::numbers {
namespace {

// Kept apart from DoubleCase so that number_text is called with a float, whose rows give E
// exponents and shorter digits.
struct SingleCase {
  float value;
  const char* text;
};

struct DoubleCase {
  double value;
  const char* text;
};

// Each value as the dialogue holds it, then its text.
TEST(NumberText, SingleValues) {
  // Eight significant digits take a float to the exponent form ("12345678" gives " 1.234568E+07"),
  // and 12.3456789 is cut to 7 digits.
  const SingleCase cases[] = {
      {0.1f, " .1"},
      {450.0f, " 450"},
      {493.885f, " 493.885"},
      {12.3456789f, " 12.34568"},
      {0.00001f, " .00001"},
      {10000000.0f, " 1E+07"},
      {-0.5f, "-.5"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {0.00012345f, " 1.2345E-04"},
      {0.0000001f, " .0000001"},
      {0.00000015f, " 1.5E-07"},
      {100.5f, " 100.5"},
      {0.7347f, " .7347"},
      {-0.0000000015f, "-1.5E-09"},
      {2.0f / 3.0f, " .6666667"},
      {1234567890123456.0f, " 1.234568E+15"},
      {1e16f, " 1E+16"},
      {1e-16f, " 1E-16"},
      {1e-17f, " 1E-17"},
      {3.402823e38f, " 3.402823E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.text;
}

// The same values as doubles keep their digits in plain form up to 16 places; 1e16 and 1e-17 take
// a D exponent, while 1e-16 does not.
TEST(NumberText, DoubleValues) {
  const DoubleCase cases[] = {
      {0.1, " .1"},
      {450.0, " 450"},
      {493.885, " 493.885"},
      {12.3456789, " 12.3456789"},
      {0.00001, " .00001"},
      {10000000.0, " 10000000"},
      {-0.5, "-.5"},
      {0.0, " 0"},
      {-0.0, " 0"},
      {1234567.0, " 1234567"},
      {12345678.0, " 12345678"},
      {0.00012345, " .00012345"},
      {0.0000001, " .0000001"},
      {0.00000015, " .00000015"},
      {100.5, " 100.5"},
      {0.7347, " .7347"},
      {-0.0000000015, "-.0000000015"},
      {2.0 / 3.0, " .6666666666666666"},
      {0.3 * 3, " .9"},
      {0.1 + 0.2, " .3"},
      {1234567890123456.0, " 1234567890123456"},
      {1e16, " 1D+16"},
      {1e-16, " .0000000000000001"},
      {1e-17, " 1D-17"},
      {1e100, " 1D+100"},
      {3.402823e38, " 3.402823D+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.text;
}

// Infinities and NaN are written as Inf and NaN, keeping the sign column.
TEST(NumberText, SingleEdges) {
  const SingleCase cases[] = {
      {2.5f, " 2.5"},
      {9999999.0f, " 9999999"},
      {1e-8f, " 1E-08"},
      // Held as 99999997952: rounding carries into a new leading digit.
      {99999997952.0f, " 1E+11"},
      // The middle-gap Z of input 380.
      {0.05140853f, " 5.140853E-02"},
      {-std::numeric_limits<float>::infinity(), "-Inf"},
      {std::numeric_limits<float>::quiet_NaN(), " NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.text;
}

TEST(NumberText, DoubleEdges) {
  const DoubleCase cases[] = {
      // The 16th digit is 9, and the 15-digit rounding carries into a new power of ten.
      {999999999999999868928.0, " 1D+21"},
      // l2 of input 530 with the long-end pigment: right by the double rules.
      {581.2140000000001, " 581.2140000000001"},
      {9999999999999998.0, " 9999999999999998"},
      {1e-100, " 1D-100"},
      {-1.5e300, "-1.5D+300"},
      {std::numeric_limits<double>::infinity(), " Inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace optcolour::numbers
