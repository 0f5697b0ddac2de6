#include "classic/hue_equal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "classic/classic_basis.hpp"
#include "colour/calculation.hpp"
#include "expected_digits.hpp"

namespace optcolour::classic {
namespace {

using namespace colour;

using testing::to_digits_of;

enum class Reference { middle, middle_gap, short_end, long_end };

class HueEqualWavelengths : public ::testing::Test {
 protected:
  // The pigment of the calculation from the input wavelength that is the reference.
  Pigment reference(float input, Reference pigment) {
    const auto calculation = basis.calculate(input);
    EXPECT_TRUE(calculation.has_value());
    const bool pair = pigment == Reference::middle || pigment == Reference::middle_gap;
    EXPECT_EQ(calculation->branch, pair ? Branch::pair : Branch::end_pigments);
    const bool first = pigment == Reference::middle || pigment == Reference::short_end;
    return first ? calculation->first : calculation->second;
  }

  const ClassicBasis basis;
};

TEST_F(HueEqualWavelengths, FromTheReferenceColourOfACalculation) {
  struct Case {
    float input;
    Reference pigment;
    std::string xc, yc;
    double l1, l2;
  };
  const Case cases[] = {
      {600.0f, Reference::middle, "0.35971731", "0.59281838", 558.706, -558.706},
      {380.0f, Reference::middle, "0.18494450", "0.31182244", 489.846, 599.348},
      {570.0f, Reference::middle, "0.18687567", "0.33650976", 491.992, 612.683},
      {700.0f, Reference::middle, "0.45740607", "0.51533127", 573.434, 465.588},
      {630.79f, Reference::middle, "0.43203780", "0.53689629", 569.67, -569.67},
      // Needs the hue cubic in extended precision: in double it gives 381.493.
      {630.81f, Reference::middle, "0.43206289", "0.53687400", 569.674, 381.495},
      {530.0f, Reference::short_end, "0.12788914", "0.17385517", 480.821, 581.214},
      {530.0f, Reference::long_end, "0.51939213", "0.47776335", 581.214, 480.821},
      {520.0f, Reference::short_end, "0.1273749", "0.1316143", 477.487, 578.313},
      {520.0f, Reference::long_end, "0.4990646", "0.4956532", 578.313, 477.487},
      // l1 truncates onto a band edge while the opposite hue lies beyond the hue
      // table: no spectral colour there.
      {630.8f, Reference::middle, "0.43205035", "0.53688514", 569.672, -569.672},
      {433.928f, Reference::middle, "0.18865676", "0.35785916", 493.884, -493.884},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const Pigment ref = reference(c.input, c.pigment);
    EXPECT_EQ(to_digits_of(ref.chromaticity.x, c.xc), c.xc);
    EXPECT_EQ(to_digits_of(ref.chromaticity.y, c.yc), c.yc);
    EXPECT_EQ(ref.hue_equal.l1, c.l1);
    EXPECT_EQ(ref.hue_equal.l2, c.l2);
  }
}

// The middle-gap pigment of 600 is the middle pigment's opposite through white:
// a purple, named by the middle pigment's dominant wavelength.
TEST_F(HueEqualWavelengths, APurpleIsNamedByItsComplementaryWavelength) {
  const HueEqual result = reference(600.0f, Reference::middle_gap).hue_equal;
  EXPECT_EQ(result.l1, -558.706);
  EXPECT_EQ(result.l2, 558.706);
}

TEST_F(HueEqualWavelengths, NoChromaticityGivesNoWavelengths) {
  const HueEqual result = hue_equal_of(hue_sides(DataStream{}, NAN, NAN));
  EXPECT_TRUE(std::isnan(result.l1));
  EXPECT_TRUE(std::isnan(result.l2));
}

}  // namespace
}  // namespace optcolour::classic
