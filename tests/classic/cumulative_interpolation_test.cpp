#include "classic/cumulative_interpolation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "expected_digits.hpp"

namespace optcolour::classic {
namespace {

using namespace colour;

using testing::single_text;

class CumulativeInterpolation : public ::testing::Test {
 protected:
  Tristimulus at(float wavelength) {
    const CumulativeLookup lookup = cumulative_interpolation(stream, wavelength, listings_at_l);
    EXPECT_TRUE(lookup.failures.empty()) << wavelength;
    return lookup.triple;
  }

  const DataStream stream{};
};

TEST_F(CumulativeInterpolation, ShowsTheExpectedSevenDigits) {
  struct Case {
    float wavelength;
    std::string X, Y, Z;
  };
  const Case cases[] = {
      {500.0f, "16.5919", "7.9069", "96.6528"},     // on the grid: the row itself
      {380.0f, "0.0018", "0", "0.0086"},            // the first row
      {452.5f, "10.44897", "0.7377187", "52.59352"},  // u = 0.5
      {760.0f, "99.9996", "100", "100"},            // still through the table
      {760.5f, "99.99962", "100", "100"},           // the linear rule
      {765.0f, "99.9998", "100", "100"},            // the rule, not the 765-nm row
      {770.0f, "100", "100", "100"},
      {775.0f, "100", "100", "100"},                // past the spectrum's end: as at 770
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wavelength);
    const Tristimulus t = at(c.wavelength);
    EXPECT_EQ(single_text(t.X), c.X);
    EXPECT_EQ(single_text(t.Y), c.Y);
    EXPECT_EQ(single_text(t.Z), c.Z);
  }
}

TEST_F(CumulativeInterpolation, HalfwayTieGoesToTheEvenSingle) {
  EXPECT_EQ(at(452.5f).X, 10.448974609375f);
}

TEST_F(CumulativeInterpolation, At385YAndZComeOutOneUnitFromTheRow) {
  const Tristimulus t = at(385.0f);
  const float infinity = std::numeric_limits<float>::infinity();
  const auto one_unit_off = [&](float value, float row) {
    return value == std::nextafter(row, infinity) || value == std::nextafter(row, -infinity);
  };
  EXPECT_EQ(t.X, 0.0054f);
  EXPECT_TRUE(one_unit_off(t.Y, 0.0001f)) << t.Y;
  EXPECT_TRUE(one_unit_off(t.Z, 0.0256f)) << t.Z;
}

// Bessel's formula with the row before taken as 0, 0, 0, worked by hand:
// u = 0.2; X = 0.0036 - 0.3 * 0.0036 - 0.16 * 0.006 / 4 + 0.048 * 0.0024 / 6,
// Y = 0.00005 - 0.3 * 0.0001 - 0.16 * 0.0002 / 4,
// Z = 0.0171 - 0.3 * 0.017 - 0.16 * 0.029 / 4 + 0.048 * 0.0122 / 6.
TEST_F(CumulativeInterpolation, BelowThe385RowTheRowBeforeIsZero) {
  at(560.0f);  // passes over the rows up to 555 nm
  const Tristimulus t = at(381.0f);
  EXPECT_NEAR(t.X, 0.0022992, 5e-9);
  EXPECT_NEAR(t.Y, 0.000012, 5e-9);
  EXPECT_NEAR(t.Z, 0.0109376, 5e-9);
}

// Nothing is reflected beyond 770 nm, so no longer wavelength adds to the cumulative
// value: every one gives the 770-nm triple bit for bit, however far it lies.
TEST_F(CumulativeInterpolation, BeyondTheSpectrumThe770ValueHolds) {
  const Tristimulus at_end = at(770.0f);
  const float longest = std::numeric_limits<float>::max();
  for (const float wavelength : {std::nextafter(770.0f, longest), 775.0f, 800.0f, 99999999.0f, longest}) {
    SCOPED_TRACE(wavelength);
    const Tristimulus t = at(wavelength);
    EXPECT_EQ(t.X, at_end.X);
    EXPECT_EQ(t.Y, at_end.Y);
    EXPECT_EQ(t.Z, at_end.Z);
  }
}

TEST_F(CumulativeInterpolation, BelowTheTableTheFirstRowHolds) {
  for (const float wavelength : {379.998f, 375.0f, 0.0f}) {
    SCOPED_TRACE(wavelength);
    const Tristimulus t = at(wavelength);
    EXPECT_EQ(t.X, 0.0018f);
    EXPECT_EQ(t.Y, 0.0f);
    EXPECT_EQ(t.Z, 0.0086f);
  }
}

}  // namespace
}  // namespace optcolour::classic
