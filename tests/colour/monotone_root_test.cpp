// The root finder under every limit point, on functions whose roots are known in closed
// form, grouped by the property that makes a root finder stumble; each case also bounds
// how many times the function is evaluated, which is what a limit point costs.
#include "colour/monotone_root.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace optcolour::colour {
namespace {

constexpr extended infinity = std::numeric_limits<extended>::infinity();
constexpr extended epsilon = std::numeric_limits<extended>::epsilon();
constexpr extended no_slope = std::numeric_limits<extended>::quiet_NaN();

struct RootCase {
  std::string name;
  std::function<RisingValue(extended)> f;
  extended start;
  extended low;
  extended high;
  extended reach;
  extended tolerance;
  // The answer is any point from lowest to highest; |f| there at most `value`.
  extended lowest;
  extended highest;
  extended value;
  int most_evaluations;
};

void check(const RootCase& c) {
  SCOPED_TRACE(c.name);
  int evaluations = 0;
  const extended root = rising_root(
      [&](extended x) {
        ++evaluations;
        return c.f(x);
      },
      c.start, c.low, c.high, c.reach, c.tolerance);
  EXPECT_GE(root, c.lowest);
  EXPECT_LE(root, c.highest);
  EXPECT_LE(std::abs(c.f(root).value), c.value);
  EXPECT_LE(evaluations, c.most_evaluations);
}

// A few ulps of x, the width the bracket stops at.
extended ulps(extended x, int count) { return count * epsilon * std::abs(x); }

const extended sqrt2 = std::sqrt(extended{2});

// Where the slope is given and right, Newton's steps converge quadratically, but on a
// convex function from one side only: the other end of the bracket stays, three steps
// that do not halve the bracket count as stuck, and the bracket is halved once. A smooth
// root so costs some three times Newton's own count (6 steps for x² − 2 from 1): the
// bounds below are the counts with a little room, so that a change to the steps shows.
TEST(RisingRoot, SmoothFunctionsConvergeToTheirTolerance) {
  const auto cube = [](extended x) { return RisingValue{x * x * x - 8, 3 * x * x}; };
  const auto square = [](extended x) { return RisingValue{x * x - 2, 2 * x}; };
  const auto exponential = [](extended x) { return RisingValue{std::exp(x) - 3, std::exp(x)}; };
  const RootCase cases[] = {
      {"the header's example: x³ − 8 from 1, unbounded", cube, 1, -infinity, infinity, 1, 1e-15L, 2 - 1e-15L,
       2 + 1e-15L, 1e-15L, 20},
      {"x² − 2 from 1 in (0, 2)", square, 1, 0, 2, 1, 1e-18L, sqrt2 - 1e-18L, sqrt2 + 1e-18L, 1e-18L, 28},
      {"eˣ − 3 from 0, the root far in the tolerance's terms", exponential, 0, -infinity, infinity, 1, 1e-12L,
       std::log(extended{3}) - 1e-12L, std::log(extended{3}) + 1e-12L, 1e-12L, 16},
      {"the start on the root", square, sqrt2, 0, 2, 1, 1e-18L, sqrt2, sqrt2, 1e-18L, 1},
  };
  for (const RootCase& c : cases) check(c);
}

// Where f jumps over 0 (a band opens), no point has |f| within the tolerance: the search
// ends once the bracket has shrunk to its last bits around the jump, at the side whose
// |f| is smaller, and bisection gets there from any bracket in some 64 halvings.
TEST(RisingRoot, AJumpAtTheRootEndsAtTheJumpsLastBits) {
  const extended jump = 0.7L;
  // f rises on both sides, so that the points nearest the jump have the smallest |f|.
  const auto step = [&](extended x) { return RisingValue{x < jump ? x - jump - 1 : x - jump + 2, 0}; };
  const auto step_without_slope = [&](extended x) {
    return RisingValue{x < jump ? x - jump - 3 : x - jump + 1, no_slope};
  };
  // Steep on the left, gentle on the right: Newton's steps from the right overshoot far
  // past the jump, from the left they stop short of it.
  const auto kink = [&](extended x) {
    return RisingValue{x < jump ? 1e6L * (x - jump) - 1 : 1e-3L + 1e-2L * (x - jump), x < jump ? 1e6L : 1e-2L};
  };
  const RootCase cases[] = {
      {"a step whose slope is given as 0", step, 0.1L, 0, 1, 0.25L, 1e-9L, jump - ulps(jump, 8), jump, 1 + ulps(jump, 8), 80},
      {"a step without a slope, the bracket unbounded", step_without_slope, 5, -infinity, infinity, 1, 1e-9L, jump,
       jump + ulps(jump, 8), 1, 100},
      {"a steep side meeting a gentle one at the jump", kink, 2, 0, infinity, 1, 1e-9L, jump, jump + ulps(jump, 8),
       1e-3L + ulps(1, 8), 100},
  };
  for (const RootCase& c : cases) check(c);
}

// Where f is 0 on a whole run, every point of it is a root, and the first one met ends
// it; where f flattens into the run (a root of higher order) Newton's steps shrink
// linearly, and bisection brings them in.
TEST(RisingRoot, AFlatZeroRunGivesAPointOfTheRun) {
  const auto run = [](extended x) {
    if (x < 1) return RisingValue{x - 1, 1};
    if (x > 2) return RisingValue{x - 2, 1};
    return RisingValue{0, 0};
  };
  const auto cubic_run = [](extended x) {
    const extended out = x < -1 ? x + 1 : x > 1 ? x - 1 : 0;
    return RisingValue{out * out * out, 3 * out * out};
  };
  const RootCase cases[] = {
      {"from below the run", run, -3, -infinity, infinity, 1, 0, 1, 2, 0, 3},
      {"from above the run", run, 10, -infinity, infinity, 1, 0, 1, 2, 0, 3},
      {"from inside the run", run, 1.5L, 0, 3, 1, 0, 1.5L, 1.5L, 0, 1},
      {"flattening into the run, Newton linear there", cubic_run, 4, -infinity, infinity, 1, 0, -1, 1, 0, 120},
  };
  for (const RootCase& c : cases) check(c);
}

// With no point yet on one side and no Newton step towards it, the search reaches out by
// steps that double, so a root 1000 reaches away is bracketed in some 10 steps, and the
// reach never leaves a bounded side's end.
TEST(RisingRoot, AnUnboundedSideIsReachedByDoublingSteps) {
  const auto far_line = [](extended x) { return RisingValue{x - 1000, no_slope}; };
  const auto flat_below = [](extended x) { return RisingValue{x < 900 ? extended{-1} : x - 1000, x < 900 ? extended{0} : extended{1}}; };
  const auto far_below = [](extended x) { return RisingValue{std::atan(x + 1e4L), no_slope}; };
  const RootCase cases[] = {
      {"a line without a slope, the root far above", far_line, 0, -infinity, infinity, 1, 1e-9L, 1000 - 1e-9L,
       1000 + 1e-9L, 1e-9L, 90},
      {"flat below, Newton's step taking nowhere", flat_below, 0, -infinity, infinity, 1, 1e-9L, 1000 - 1e-9L,
       1000 + 1e-9L, 1e-9L, 30},
      {"an arctangent far below", far_below, 0, -infinity, infinity, 1, 1e-12L, -1e4L - 1e-12L, -1e4L + 1e-12L,
       1e-12L, 120},
      {"the reach bounded by the bracket's end", far_line, 0, -infinity, 1000.5L, 1, 1e-9L, 1000 - 1e-9L,
       1000 + 1e-9L, 1e-9L, 90},
  };
  for (const RootCase& c : cases) check(c);
}

// Newton's steps that overshoot (∛x doubles the distance to its root at each step, the
// arctangent throws a far start farther still) are caught by the bracket: false position
// and bisection take over, and the search still ends in a bounded count.
TEST(RisingRoot, NewtonOvershootingIsKeptInsideTheBracket) {
  const auto cube_root = [](extended x) {
    const extended d = x - 2;
    return RisingValue{std::cbrt(d), d == 0 ? infinity : 1 / (3 * std::cbrt(d * d))};
  };
  const auto arctangent = [](extended x) { return RisingValue{std::atan(x - 3), 1 / (1 + (x - 3) * (x - 3))}; };
  const RootCase cases[] = {
      {"∛(x − 2) from 2.5", cube_root, 2.5L, -infinity, infinity, 1, 1e-6L, 2 - 1e-18L, 2 + 1e-18L, 1e-6L, 90},
      {"atan(x − 3) from 10, bracketed", arctangent, 10, -100, 100, 1, 1e-15L, 3 - 1e-15L, 3 + 1e-15L, 1e-15L, 30},
      {"atan(x − 3) from 10, unbounded", arctangent, 10, -infinity, infinity, 1, 1e-15L, 3 - 1e-15L, 3 + 1e-15L,
       1e-15L, 40},
  };
  for (const RootCase& c : cases) check(c);
}

// A tolerance of 0 asks for f = 0 or the bracket's last bits: the root to a few ulps,
// the bracket closed from both sides (by bisection where Newton comes from one).
TEST(RisingRoot, AZeroToleranceEndsAtTheLastBits) {
  const auto square = [](extended x) { return RisingValue{x * x - 2, 2 * x}; };
  const auto cosine = [](extended x) { return RisingValue{-std::cos(x), std::sin(x)}; };
  const auto line = [](extended x) { return RisingValue{x - 0.25L, 1}; };
  const extended half_pi = std::acos(extended{0});
  const RootCase cases[] = {
      {"x² − 2", square, 1, 0, 2, 1, 0, sqrt2 - ulps(sqrt2, 4), sqrt2 + ulps(sqrt2, 4), ulps(2, 8), 30},
      {"−cos x about π/2", cosine, 1, 0, 3, 1, 0, half_pi - ulps(half_pi, 4), half_pi + ulps(half_pi, 4),
       ulps(1, 8), 56},
      {"a line met exactly", line, 3, -infinity, infinity, 1, 0, 0.25L, 0.25L, 0, 3},
  };
  for (const RootCase& c : cases) check(c);
}

}  // namespace
}  // namespace optcolour::colour
