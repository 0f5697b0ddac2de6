/*
 * Tests ClassicBasis::calculate, which turns a typed float wavelength into an optional
 * Calculation: a branch, the ordered wavelengths l and lc, two pigments (tristimulus,
 * chromaticity, colour moment, hue-equal wavelengths) and any lookup failures. Each fixture holds
 * one default-built basis and calls it once per input. Digits are compared as text through
 * single_text, so each expectation is the single-precision rendering rather than an exact float.
 * The pair branch puts the middle pigment first and the middle-gap pigment second, while the
 * end-pigment branch puts the short end first and the long end second.
 */
#include "classic/classic_basis.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "expected_digits.hpp"

namespace optcolour::classic {
namespace {

using namespace colour;

using testing::single_text;

// Wraps the basis so that each test can pass a bare wavelength.
class Calculate : public ::testing::Test {
 protected:
  std::optional<Calculation> calculate(float typed) const { return basis.calculate(typed); }

  const ClassicBasis basis;
};

// The value holds what the two branches give: the ordered pair with the middle and
// middle-gap pigments, or the end pigments of the input itself.
TEST_F(Calculate, PairAndEndPigmentBranches) {
  // 600 nm has a compensative partner near 490 nm, so the pair branch is taken, and since 600 is
  // the longer of the two it becomes lc.
  const auto pair = calculate(600.0f);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(pair->branch, Branch::pair);
  EXPECT_EQ(pair->l, 489.996f);
  EXPECT_EQ(pair->lc, 600.0f);
  EXPECT_EQ(single_text(pair->first.tristimulus.X), "48.01398");
  EXPECT_EQ(single_text(pair->second.tristimulus.Z), "93.66461");
  EXPECT_EQ(pair->first.hue_equal.l1, 558.706);
  EXPECT_TRUE(pair->lookup_failures.empty());

  // Typed as the shorter of its pair, the input is l.
  const auto ordered = calculate(490.0f);
  ASSERT_TRUE(ordered.has_value());
  EXPECT_EQ(ordered->l, 490.0f);
  EXPECT_EQ(ordered->lc, 600.013f);

  // 520 nm lies in the band without a compensative wavelength, so lc keeps the input itself and
  // the end pigments are used instead.
  const auto end = calculate(520.0f);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->branch, Branch::end_pigments);
  EXPECT_EQ(end->lc, 520.0f);
  EXPECT_EQ(single_text(end->first.tristimulus.X), "17.0384");
  EXPECT_EQ(single_text(end->second.tristimulus.Z), "0.8780975");
  EXPECT_EQ(end->first.hue_equal.l1, 477.487);
  EXPECT_EQ(end->second.hue_equal.l1, 578.313);
}

// The shorter member of each pair is always l: 570 gives l = 427.369, while 380 stays l with lc =
// 569.672.
TEST_F(Calculate, OrdersTheInputAndItsCompensativeIntoAPair) {
  const struct {
    float input;
    float l;
    float lc;
  } cases[] = {
      {380.0f, 380.0f, 569.672f},    {490.0f, 490.0f, 600.013f},
      {493.884f, 493.884f, 699.739f}, {570.0f, 427.369f, 570.0f},
      {600.0f, 489.996f, 600.0f},    {700.0f, 493.884f, 700.0f},
      {800.0f, 493.884f, 800.0f},
  };
  // The pairing is not symmetric: 493.884 gives lc = 699.739, yet 700 and 800 both give l =
  // 493.884.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const auto calculation = calculate(c.input);
    ASSERT_TRUE(calculation.has_value());
    EXPECT_EQ(calculation->branch, Branch::pair);
    EXPECT_EQ(calculation->l, c.l);
    EXPECT_EQ(calculation->lc, c.lc);
  }
}

// NaN, both infinities and anything below 380 nm are refused, while 380 itself is the first
// wavelength accepted.
TEST_F(Calculate, NothingBelowTheTablesOrInfinite) {
  const float infinity = std::numeric_limits<float>::infinity();
  for (const float input : {379.9999f, 300.0f, 0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                            infinity, -infinity}) {
    EXPECT_FALSE(calculate(input).has_value()) << input;
  }
  EXPECT_TRUE(calculate(380.0f).has_value());
}

// Nothing is reflected beyond 770 nm: a longer wavelength is the lc of the same pair as
// 770 nm, with the same pigments however far it lies, and no moment overflows. The
// digits are those the shared reference cases give for 772.8904 to 799 nm.
TEST_F(Calculate, BeyondTheSpectrumThePigmentsAreThoseOf770) {
  // The largest finite float is included to show that a huge lc changes neither the pigments nor
  // the moments.
  for (const float input : {770.0f, 775.0f, 800.0f, 9000000.0f, 99999999.0f,
                            std::numeric_limits<float>::max()}) {
    SCOPED_TRACE(input);
    const auto calculation = calculate(input);
    ASSERT_TRUE(calculation.has_value());
    EXPECT_EQ(calculation->branch, Branch::pair);
    EXPECT_EQ(calculation->l, 493.884f);
    EXPECT_EQ(calculation->lc, input);
    // In the pair branch, first holds the middle pigment and second holds the middle-gap pigment.
    const Pigment& middle = calculation->first;
    const Pigment& middle_gap = calculation->second;
    EXPECT_EQ(single_text(middle.tristimulus.X), "83.44152");
    EXPECT_EQ(single_text(middle.tristimulus.Y), "93.91739");
    EXPECT_EQ(single_text(middle.tristimulus.Z), "4.96627");
    EXPECT_EQ(single_text(middle.chromaticity.x), "0.4576522");
    EXPECT_EQ(single_text(middle.chromaticity.y), "0.5151092");
    EXPECT_EQ(single_text(middle_gap.tristimulus.X), "16.55848");
    EXPECT_EQ(single_text(middle_gap.chromaticity.x), "0.1407139");
    EXPECT_TRUE(middle.colour_moment.has_value());
    EXPECT_TRUE(middle_gap.colour_moment.has_value());
    EXPECT_EQ(middle.hue_equal.l1, 573.472);
    EXPECT_EQ(middle.hue_equal.l2, 465.752);
  }
}

// The chromaticity and colour moment of the worked examples' pigments.
struct ExpectedDigits {
  std::string S, x, y;
};

// Compares S, x and y as seven-digit text, so that a rounding difference in the last bit does not
// fail the test.
void expect_digits(const PigmentChromaticity& c, const ExpectedDigits& q) {
  EXPECT_EQ(single_text(c.S), q.S);
  EXPECT_EQ(single_text(c.x), q.x);
  EXPECT_EQ(single_text(c.y), q.y);
}

class PigmentsOf : public ::testing::Test {
 protected:
  // EXPECT rather than ASSERT lets the helper return, and value_or supplies a default Calculation
  // so that the digit checks fail instead of reading an empty optional.
  Calculation calculation_of(float input) {
    const auto calculation = basis.calculate(input);
    EXPECT_TRUE(calculation.has_value());
    return calculation.value_or(Calculation{});
  }

  const ClassicBasis basis;
};

// The two S values add to 300 (133.477 + 166.523), as they also do at 520 nm.
TEST_F(PigmentsOf, MiddlePairFor600) {
  const Calculation calculation = calculation_of(600.0f);
  expect_digits(calculation.first.chromaticity, {"133.477", "0.3597173", "0.5928184"});
  expect_digits(calculation.second.chromaticity, {"166.523", "0.3121852", "0.1253424"});
  EXPECT_EQ(calculation.second.colour_moment, 79.16f);
}

// Both end pigments carry the same colour moment, 81.52.
TEST_F(PigmentsOf, EndPairAt520) {
  const Calculation calculation = calculation_of(520.0f);
  expect_digits(calculation.first.chromaticity, {"133.7658", "0.1273749", "0.1316143"});
  expect_digits(calculation.second.chromaticity, {"166.2342", "0.4990646", "0.4956532"});
  EXPECT_EQ(calculation.first.colour_moment, 81.52f);
  EXPECT_EQ(calculation.second.colour_moment, 81.52f);
}

}  // namespace
}  // namespace optcolour::classic
