/*
 * Tests compensative_wavelength, which maps a float wavelength through a DataStream to its
 * optional partner wavelength. It also tests the steps that produce the partner, in order:
 * locus_chromaticity, reflected_point, hue_parameter, then search_hue and evaluate_cubic. One
 * default DataStream serves each fixture. The cases cover the pairs, the green band that has no
 * partner, the exact float edges of that band, the gaps between locus rows, and the intermediate
 * values for 600 nm.
 */
#include "classic/compensative_wavelength.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "classic/locus.hpp"
#include "expected_digits.hpp"

namespace optcolour::classic {
namespace {

using namespace colour;

using testing::to_digits_of;

class CompensativeWavelength : public ::testing::Test {
 protected:
  const DataStream stream{};
};

// Every input from 700 nm upward gives 493.884, so 493.884 itself maps to 699.739 and not back to
// 700.
TEST_F(CompensativeWavelength, OfEitherMemberOfAPairIsTheOther) {
  const struct {
    float input;
    float compensative;
  } cases[] = {
      {380.0f, 569.672f},   {490.0f, 600.013f},   {493.884f, 699.739f}, {570.0f, 427.369f},
      {580.0f, 479.585f},   {600.0f, 489.996f},   {650.0f, 493.648f},   {700.0f, 493.884f},
      {700.1f, 493.884f},   {760.0f, 493.884f},   {800.0f, 493.884f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(compensative_wavelength(stream, c.input), c.compensative);
  }
}

TEST_F(CompensativeWavelength, GreenBandAndItsPurpleFringesHaveNone) {
  const float inputs[] = {493.8842f, 493.885f, 500.0f, 520.0f, 569.671f, 569.672f};
  for (const float input : inputs) {
    SCOPED_TRACE(input);
    EXPECT_FALSE(compensative_wavelength(stream, input).has_value());
  }
}

// The first value is the lowest float without a partner and the second is the lowest float above
// the band with one again; std::nextafter steps exactly one float down from each.
TEST_F(CompensativeWavelength, BandEdgesFallBetweenNeighbouringSingles) {
  const float first_without = 493.8841553f;
  const float first_with_again = 569.6723633f;
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(compensative_wavelength(stream, first_without).has_value());
  EXPECT_TRUE(compensative_wavelength(stream, std::nextafter(first_without, -infinity)).has_value());
  EXPECT_FALSE(
      compensative_wavelength(stream, std::nextafter(first_with_again, -infinity)).has_value());
  EXPECT_TRUE(compensative_wavelength(stream, first_with_again).has_value());
}

// These floats fall between the upper bound of one locus row and the lower bound of the next, for
// example just above 622.5, and must still be served.
TEST_F(CompensativeWavelength, GapsBetweenLocusRowsStillGiveAPair) {
  for (const float input : {622.50006103515625f, 642.50006103515625f}) {
    SCOPED_TRACE(input);
    EXPECT_TRUE(compensative_wavelength(stream, input).has_value());
  }
}

TEST_F(CompensativeWavelength, IntermediatesOf600) {
  const auto locus = locus_chromaticity(stream, 600.0f);
  ASSERT_TRUE(locus);
  EXPECT_EQ(to_digits_of(locus->x, "0.62699997"), "0.62699997");
  EXPECT_EQ(to_digits_of(locus->z, "0.0005"), "0.0005");

  // For 600 nm: y = 1 − 0.627 − 0.0005 = 0.3725, and the reflected coordinates again add to 1
  // (0.0397 + 0.2942 + 0.6662).
  const double y = 1 - locus->x - locus->z;
  EXPECT_EQ(to_digits_of(y, "0.37250003"), "0.37250003");
  const ChromaticityPoint opposite = reflected_point(locus->x, y);
  EXPECT_EQ(to_digits_of(opposite.x, "0.03966669"), "0.03966669");
  EXPECT_EQ(to_digits_of(opposite.y, "0.29416664"), "0.29416664");
  EXPECT_EQ(to_digits_of(opposite.z, "0.66616667"), "0.66616667");

  const double h = hue_parameter(opposite.x, opposite.y, opposite.z);
  EXPECT_EQ(to_digits_of(h, "18.11123756"), "18.11123756");
  const auto cubic = stream.search_hue(h);
  ASSERT_TRUE(cubic);
  // Casting to float before comparing gives 489.99692, which is the l that 600 nm pairs with.
  EXPECT_EQ(to_digits_of(static_cast<float>(classic::evaluate_cubic(*cubic, h)), "489.99692"),
            "489.99692");
}

// EXPECT_DOUBLE_EQ allows only a few units in the last place, so the ties must land on the whole
// sector starts 1, 11 and 21.
TEST(HueParameter, SectorsMeetWhereTwoCoordinatesAreSmallest) {
  struct Case {
    double x, y, z, h;
  };
  const Case cases[] = {
      {0.5, 0.25, 0.25, 1.0},   // y = z: the red formula, tested last, wins over 31
      {0.25, 0.5, 0.25, 11.0},  // x = z
      {0.25, 0.25, 0.5, 21.0},  // x = y
      {0.59375, 0.28125, 0.125, 3.5},  // z smallest, t = 0.5
      {0.125, 0.3125, 0.5625, 18.0},   // x smallest, t = -0.4
      {0.4, 0.2, 0.4, 26.0},           // y smallest, t = 0: a purple
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    EXPECT_DOUBLE_EQ(hue_parameter(c.x, c.y, c.z), c.h);
  }
}

}  // namespace
}  // namespace optcolour::classic
