#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "classic/data_stream.hpp"

namespace {

using optcolour::stored_double;
using optcolour::classic::Cubic;
using optcolour::classic::DataStream;
using optcolour::classic::Table;

class IntervalSearch : public ::testing::Test {
 protected:
  std::optional<Cubic> locus(Table table, float wavelength) {
    return stream.search_locus(table, wavelength);
  }

  DataStream stream;
};

struct LocusCase {
  Table table;
  float wavelength;
  double row_c0;  // identifies the row that must serve the wavelength
  double value;   // the locus coordinate there, published to four decimals
};

// Values at the nodes are the published four-decimal coordinates, up to the single
// precision of the spline's nodes and the 15 digits of the stored coefficients; a
// shared bound is served by the earlier row.
TEST_F(IntervalSearch, LocusWavelengthsFindTheirRows) {
  const LocusCase cases[] = {
      {Table::locus_x, 380.0f, 12.8332545414713, 0.1741},    // row 1
      {Table::locus_z, 380.0f, -27.8267137337833, 0.8209},   // row 1
      {Table::locus_x, 385.0f, 12.8332545414713, 0.1740},    // row 1, not row 2
      {Table::locus_x, 495.0f, -1064.03022619236, 0.0235},   // row 23
      {Table::locus_x, 565.0f, 190.059042566551, 0.4087},    // row 38
      {Table::locus_x, 700.0f, -42.3949998251159, 0.7347},   // row 64
      {Table::locus_z, 700.0f, 0.0, 0.0},                    // row 49
      {Table::locus_z, 622.5f, 0.0002, 0.0002},              // row 47
      {Table::locus_z, 622.5001f, 0.0001, 0.0001},           // row 48
      {Table::locus_z, 770.0f, 0.0, 0.0},                    // row 49
      // The single values between 622.5 and 622.5001, 642.5 and 642.5001.
      {Table::locus_z, 622.50006103515625f, 0.0001, 0.0001},  // row 48
      {Table::locus_z, 642.50006103515625f, 0.0, 0.0},        // row 49
  };
  for (const LocusCase& c : cases) {
    const auto cubic = locus(c.table, c.wavelength);
    ASSERT_TRUE(cubic.has_value()) << c.wavelength;
    EXPECT_EQ(cubic->c0, c.row_c0) << c.wavelength;
    EXPECT_NEAR(stored_double(evaluate_cubic(*cubic, c.wavelength)), c.value, 5e-8)
        << c.wavelength;
  }
}

// No row holds these, and the search reports so instead of reading on into the next
// table: it stops at the end of its own table.
TEST_F(IntervalSearch, ValuesOutsideEveryRowAreNotFound) {
  const struct {
    Table table;
    float wavelength;
  } cases[] = {
      {Table::locus_x, 2.0f},
      {Table::locus_x, std::nextafter(380.0f, 0.0f)},
      {Table::locus_x, std::nextafter(495.0f, 700.0f)},
      {Table::locus_x, 530.0f},
      {Table::locus_x, std::nextafter(565.0f, 0.0f)},
      {Table::locus_x, std::nextafter(700.0f, 800.0f)},
      {Table::locus_z, 2.0f},
      {Table::locus_z, 530.0f},
      {Table::locus_z, std::nextafter(770.0f, 800.0f)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(locus(c.table, c.wavelength).has_value()) << c.wavelength;
  }
  for (const double h : {3.6529999077320, 22.71675126903551, 0.0, 26.0}) {
    EXPECT_FALSE(stream.search_hue(h).has_value()) << h;
  }
}

// Wavelengths from an exact evaluation of the stored cubics (their double values) at
// these hue parameters.
TEST_F(IntervalSearch, HueParametersGiveWavelengths) {
  const struct {
    double h;
    double row_c0;
    double wavelength;
  } cases[] = {
      {3.65299990773201, -19793665351.5916, 700.0004235988792},  // first row, lower bound
      {18.11123756, 911.519713783788, 489.9969067655316},        // 490–485 nm (input 600)
      {22.7165, -3682370276042.24, 381.3121990548972},           // last row
      {22.7167512690355, -3682370276042.24, 379.9983325584737},  // last row, upper bound
  };
  for (const auto& c : cases) {
    const auto cubic = stream.search_hue(c.h);
    ASSERT_TRUE(cubic.has_value()) << c.h;
    EXPECT_EQ(cubic->c0, c.row_c0) << c.h;
    EXPECT_NEAR(stored_double(evaluate_cubic(*cubic, c.h)), c.wavelength, 2e-6) << c.h;
  }
}

// Near 380 nm the terms reach 10^13 and cancel to about 400: evaluated with double
// intermediates the same cubic is off by about 0.002 nm, enough to change the third
// decimal of a truncated wavelength.
TEST_F(IntervalSearch, CubicIsEvaluatedWithExtendedIntermediates) {
  const double h = 22.7165;
  const auto cubic = stream.search_hue(h);
  ASSERT_TRUE(cubic.has_value());
  double in_double = cubic->c0 + cubic->c1 * h;
  in_double += (cubic->c2 * h) * h;
  in_double += ((cubic->c3 * h) * h) * h;
  const double extended = stored_double(evaluate_cubic(*cubic, h));

  EXPECT_NEAR(extended, 381.3121990548972, 2e-6);
  EXPECT_GT(std::fabs(in_double - 381.3121990548972), 1e-3);
  EXPECT_EQ(std::floor(extended * 1000), 381312.0);
  EXPECT_EQ(std::floor(in_double * 1000), 381313.0);
}

}  // namespace
