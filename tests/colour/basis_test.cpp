#include "colour/basis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace optcolour::colour {
namespace {

// The one purple rule, whatever basis found the two sides.
TEST(HueEqualOf, NamesWhatEachSideFound) {
  const struct {
    HueSides sides;
    double l1, l2;
  } cases[] = {
      {{558.706, 493.5}, 558.706, 493.5},
      {{558.706, std::nullopt}, 558.706, -558.706},  // a purple lies opposite
      {{std::nullopt, 493.5}, -493.5, 493.5},        // a purple itself
  };
  for (const auto& c : cases) {
    const HueEqual named = hue_equal_of(c.sides);
    EXPECT_EQ(named.l1, c.l1);
    EXPECT_EQ(named.l2, c.l2);
  }
  const HueEqual none = hue_equal_of({});
  EXPECT_TRUE(std::isnan(none.l1) && std::isnan(none.l2));
}

// A basis of made-up numbers: 500 nm and above pair with 450 nm, below that there is no
// compensative wavelength; every pigment has one failure and the sides are fixed.
class MadeUpBasis final : public Basis {
 public:
  const BasisFacts& facts() const override { return facts_; }
  ExtendedTristimulus white() const override { return {95, 100, 105}; }
  const std::vector<LocusSample>& spectral_locus() const override { return locus_; }

 protected:
  std::optional<float> compensative(float typed_nm) const override {
    if (typed_nm < 500) return std::nullopt;
    return 450.0f;
  }
  PigmentPair middle_pair(float l, float lc) const override {
    return {{l, lc, 10}, {20, 30, 40}, {{Failure::Kind::out_of_data, 94}}};
  }
  PigmentPair end_pair(float typed_nm) const override {
    return {{typed_nm, 1, 1}, {2, 2, 2}, {{Failure::Kind::out_of_data, 192}}};
  }
  HueSides hue_sides(float, float yc) const override {
    if (yc > 0.5f) return {std::nullopt, 480.0};
    return {570.0, std::nullopt};
  }

 private:
  BasisFacts facts_{"made up", "made up", "made-up.dat", 400.0f, {"400", "450", "480", "700"},
                    "400", "700", "no points", "made-up xy", "no observer", "W",
                    "W: made-up white", "made-up white", "made up"};
  std::vector<LocusSample> locus_;
};

TEST(BasisCalculate, OrdersThePairAndAssemblesEachPigment) {
  const MadeUpBasis basis;
  const auto pair = basis.calculate(600.0f);
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(pair->branch, Branch::pair);
  EXPECT_EQ(pair->input, 600.0f);
  EXPECT_EQ(pair->l, 450.0f);
  EXPECT_EQ(pair->lc, 600.0f);
  EXPECT_EQ(pair->first.tristimulus.X, 450.0f);  // the middle pair of l, lc in that order
  EXPECT_EQ(pair->first.tristimulus.Y, 600.0f);
  EXPECT_EQ(pair->first.chromaticity.S, 1060.0f);
  EXPECT_EQ(pair->first.hue_equal.l1, -480.0);  // y = 0.566: the made-up purple
  EXPECT_EQ(pair->second.hue_equal.l2, -570.0);
  ASSERT_EQ(pair->lookup_failures.size(), 1u);
  EXPECT_EQ(pair->lookup_failures[0].listing, 94);

  const auto end = basis.calculate(420.0f);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->branch, Branch::end_pigments);
  EXPECT_EQ(end->l, 420.0f);
  EXPECT_EQ(end->lc, 420.0f);
  EXPECT_EQ(end->first.tristimulus.X, 420.0f);
  EXPECT_EQ(end->lookup_failures[0].listing, 192);
}

// Nothing for a wavelength below the data, not a number or infinite (which every mode
// would otherwise carry into its results); the largest finite one is still computed.
TEST(BasisCalculate, NothingBelowTheShortestWavelengthOrInfinite) {
  const MadeUpBasis basis;
  const float infinity = std::numeric_limits<float>::infinity();
  for (const float typed : {399.99f, 0.0f, -500.0f, std::numeric_limits<float>::quiet_NaN(),
                            infinity, -infinity}) {
    EXPECT_FALSE(basis.calculate(typed).has_value()) << typed;
  }
  EXPECT_TRUE(basis.calculate(400.0f).has_value());
  EXPECT_TRUE(basis.calculate(std::numeric_limits<float>::max()).has_value());
}

TEST(BasisWhitePoint, IsTheWhitesChromaticity) {
  const Chromaticity white = MadeUpBasis().white_point();
  EXPECT_DOUBLE_EQ(white.x, 95.0 / 300.0);
  EXPECT_DOUBLE_EQ(white.y, 100.0 / 300.0);
}

}  // namespace
}  // namespace optcolour::colour
