// Whether a colour can be an object colour: against the limit at its own Y and hue angle,
// found on its own, and the white point and the Y outside (0, 100) apart.
#include "colour/inside_judgement.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "cie/built_in_basis.hpp"
#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"

namespace optcolour::colour {
namespace {

const ObjectColourSolid& cie1931_e() {
  static const auto basis = cie::built_in_basis();
  return *basis->object_colours();
}

// A colour on the line from the white point through the limit at Y and the hue angle, at
// `share` of the limit's distance.
ColourXyY towards_limit(double Y, double degrees, extended share) {
  const ObjectColourSolid& solid = cie1931_e();
  const ExtendedChromaticity white = chromaticity_of(solid.white());
  const ExtendedChromaticity limit = chromaticity_of(limit_at(solid, Y, degrees).colour);
  return {stored_double(white.x + share * (limit.x - white.x)), stored_double(white.y + share * (limit.y - white.y)), Y};
}

TEST(InsideJudgement, AgainstTheLimitAtTheColoursOwnYAndHue) {
  const ExtendedChromaticity white = chromaticity_of(cie1931_e().white());
  const struct {
    const char* name;
    ColourXyY colour;
    bool inside;
    std::optional<double> ratio;  // within 1e-9, where there is one
    bool limit;
  } cases[] = {
      {"the white point", {stored_double(white.x), stored_double(white.y), 50}, true, 0, false},
      {"on the limit", towards_limit(30, 123.4, 1), true, 1, true},
      {"on a red limit of four transitions", towards_limit(5, 45, 1), true, 1, true},
      {"just inside", towards_limit(70, 250, 1 - 1e-6L), true, 1 - 1e-6, true},
      {"just outside", towards_limit(70, 250, 1 + 1e-6L), false, 1 + 1e-6, true},
      {"far out", {0.7, 0.29, 50}, false, std::nullopt, true},
      {"black", {0.3, 0.3, 0}, false, std::nullopt, false},
      {"a colour as light as the white", {0.3, 0.3, 100}, false, std::nullopt, false},
      {"the perfect white", {stored_double(white.x), stored_double(white.y), 100}, true, 0, false},
      {"the white point beyond the white", {stored_double(white.x), stored_double(white.y), 100.5}, false, std::nullopt,
       false},
      {"below black", {0.3, 0.3, -5}, false, std::nullopt, false},
      {"beyond the white", {0.3, 0.3, 150}, false, std::nullopt, false},
  };
  LimitFinder limits(cie1931_e());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InsideJudgement judgement = judge(limits, c.colour);
    EXPECT_EQ(judgement.inside, c.inside);
    EXPECT_EQ(judgement.limit.has_value(), c.limit);
    if (c.ratio) {
      ASSERT_TRUE(judgement.ratio.has_value());
      EXPECT_NEAR(*judgement.ratio, *c.ratio, 1e-9);
    } else if (c.colour.Y <= 0 || c.colour.Y >= 100) {  // no ratio: no limit to measure against
      EXPECT_FALSE(judgement.ratio.has_value());
    } else {
      EXPECT_GT(*judgement.ratio, 1);
    }
  }
}

// A Y closer to 0 or 100 than the limits are found is judged against the nearest limit
// found: halfway to that limit is a ratio of one half, not a refusal (to 1e-8: near the
// white the section is some 1e-8 across, and a chromaticity rounded to double turns its
// hue angle by that much).
TEST(InsideJudgement, AYWithinAMillionthOfTheEndsIsJudgedAgainstTheNearestLimit) {
  const struct {
    double found_at;
    double Y;
  } cases[] = {{1e-6, 1e-7}, {1e-6, 1e-300}, {99.999999, 99.9999999}, {99.999999, 99.99999999999999}};
  LimitFinder limits(cie1931_e());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Y);
    ColourXyY colour = towards_limit(c.found_at, 200, 0.5L);
    colour.Y = c.Y;
    const InsideJudgement judgement = judge(limits, colour);
    EXPECT_TRUE(judgement.inside);
    ASSERT_TRUE(judgement.ratio.has_value());
    EXPECT_NEAR(*judgement.ratio, 0.5, 1e-8);
  }
}

}  // namespace
}  // namespace optcolour::colour
