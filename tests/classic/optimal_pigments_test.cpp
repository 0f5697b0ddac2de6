/*
 * Checks the classic optimal-pigment routines against fixed digit strings. `middle_pair` and
 * `end_pair` are each called on a fresh default `DataStream`, and every X, Y and Z of every
 * returned tristimulus is compared as the text `single_text` gives for it, not within a tolerance.
 * The expected digits show how the results relate: `middle` is `at_lc` less `at_l`, and
 * `middle_gap` is 100 less `middle`.
 */
#include "classic/optimal_pigments.hpp"

#include <gtest/gtest.h>

#include <string>

#include "expected_digits.hpp"

namespace optcolour::classic {
namespace {

using namespace colour;

using testing::single_text;

struct ExpectedDigits {
  std::string X, Y, Z;
};

// Each component is its own expectation, so a failure names the one component that differs.
void expect_digits(const Tristimulus& t, const ExpectedDigits& q) {
  EXPECT_EQ(single_text(t.X), q.X);
  EXPECT_EQ(single_text(t.Y), q.Y);
  EXPECT_EQ(single_text(t.Z), q.Z);
}

class OptimalPigments : public ::testing::Test {
 protected:
  const DataStream stream{};
};

TEST_F(OptimalPigments, MiddlePairOfThePairsFor600And380) {
  struct Case {
    float l, lc;
    ExpectedDigits at_l, at_lc, middle, middle_gap;
  };
  // Worked from the first case: 64.5114 − 16.49741 gives the 48.01398 of `middle`, and 100 −
  // 48.01398 gives the 51.98602 of `middle_gap`; in the second case `at_l` is the 380-nm
  // cumulative row "0.0018,0,0.0086".
  const Case cases[] = {
      {489.996f, 600.0f,
       {"16.49741", "5.128689", "93.65911"},
       {"64.5114", "84.2563", "99.9945"},
       {"48.01398", "79.12761", "6.335388"},
       {"51.98602", "20.87239", "93.66461"}},
      {380.0f, 569.672f,
       {"0.0018", "0", "0.0086"},
       {"36.73417", "61.93198", "99.95719"},
       {"36.73237", "61.93198", "99.94859"},
       {"63.26763", "38.06802", "0.05140853"}},
  };
  for (const auto& c : cases) {
    // Labels any failure with the case's first wavelength, since the two cases share one loop.
    SCOPED_TRACE(c.l);
    const MiddlePair pair = middle_pair(stream, c.l, c.lc);
    expect_digits(pair.at_l, c.at_l);
    expect_digits(pair.at_lc, c.at_lc);
    expect_digits(pair.middle, c.middle);
    expect_digits(pair.middle_gap, c.middle_gap);
  }
}

TEST_F(OptimalPigments, EndPairAt520) {
  const EndPair pair = end_pair(stream, 520.0f);
  // The two ends make up 100 in each component, e.g. 17.0384 + 82.9616 for X.
  expect_digits(pair.short_end, {"17.0384", "17.6055", "99.1219"});
  expect_digits(pair.long_end, {"82.9616", "82.3945", "0.8780975"});
}

}  // namespace
}  // namespace optcolour::classic
