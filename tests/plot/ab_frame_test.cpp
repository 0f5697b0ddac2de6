#include "plot/ab_frame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace optcolour::plot {
namespace {

constexpr Box frame_box{72, 78, 776, 782};

// Sections spanning a box of a*, b* (the corners as points; the greys at 0, 0 belong
// to every frame).
std::vector<AbSection> spanning(double a_low, double a_high, double b_low, double b_high) {
  return {{50, {{a_low, b_low}, {a_high, b_high}}, {"#000000", "#000000"}, 0, "#000000"}};
}

// The grid: the smallest step of 1, 2 or 5 times a power of ten with at most ten steps
// over the points and 6 % of their span round them, both axes as many steps, the
// narrower one widened alike on both sides. Worked out by hand.
TEST(AbFrame, TakesTheSmallestStepThatSpansTheSectionsSquare) {
  const struct {
    const char* name;
    std::vector<AbSection> sections;
    int mantissa;
    int exponent;
    long steps;
    const char* a_first;
    const char* b_first;
    const char* b_last;
  } cases[] = {
      // 270 wide: ±16.2 more; a* −200 … 150 in 7 steps of 50; b* −150 … 150 is 6 of
      // them, widened by the odd one above.
      {"the sections of a light source", spanning(-150, 120, -100, 130), 5, 1, 7, "\u2212200", "\u2212150", "200"},
      // Every step a decimal as written: no 0.30000000000000004.
      {"a section near black", spanning(-0.01, 0.01, -0.01, 0.01), 5, -3, 6, "\u22120.015", "\u22120.015", "0.015"},
      // Points on one side of the greys: the frame reaches 0 and the narrower b* is
      // widened by two steps each side.
      {"points away from the greys", spanning(10, 40, 5, 20), 5, 0, 10, "\u22125", "\u221215", "35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AbFrame frame = ab_frame(c.sections, frame_box);
    EXPECT_EQ(frame.step.mantissa, c.mantissa);
    EXPECT_EQ(frame.step.exponent, c.exponent);
    EXPECT_EQ(frame.steps, c.steps);
    EXPECT_EQ(frame.a_label(0), c.a_first);
    EXPECT_EQ(frame.b_label(0), c.b_first);
    EXPECT_EQ(frame.b_label(frame.steps), c.b_last);
    // The frame's corners are its grid's ends, at one scale across and up.
    const Pixel low = frame.to_pixel({frame.a_at(0), frame.b_at(0)});
    const Pixel high = frame.to_pixel({frame.a_at(frame.steps), frame.b_at(frame.steps)});
    EXPECT_NEAR(low.x, frame_box.left, 1e-9);
    EXPECT_NEAR(low.y, frame_box.bottom, 1e-9);
    EXPECT_NEAR(high.x, frame_box.right, 1e-9);
    EXPECT_NEAR(high.y, frame_box.top, 1e-9);
    for (const AbPoint& corner : c.sections[0].points) {
      const Pixel at = frame.to_pixel(corner);
      EXPECT_GT(at.x, frame_box.left);
      EXPECT_LT(at.x, frame_box.right);
      EXPECT_GT(at.y, frame_box.top);
      EXPECT_LT(at.y, frame_box.bottom);
    }
  }
}

// A grid line's label is its decimal written out, in the step's decimals less trailing
// zeros, with a minus sign: never an exponent ("5e-04") or a binary fraction's digits
// ("0.30000000000000004").
TEST(AbFrame, GridLabelsAreDecimalsWithAMinusSign) {
  const struct {
    GridStep step;
    long k;
    const char* label;
  } cases[] = {
      {{5, 1}, -3, "\u2212150"}, {{5, 1}, 0, "0"},      {{2, 2}, -7, "\u22121400"},
      {{1, -1}, 3, "0.3"},        {{5, -1}, 2, "1"},     {{5, -1}, 3, "1.5"},
      {{5, -4}, 1, "0.0005"},     {{5, -4}, -3, "\u22120.0015"}, {{2, -3}, 50, "0.1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.step.label(c.k), c.label) << c.step.mantissa << "e" << c.step.exponent << " times " << c.k;
  }
}

}  // namespace
}  // namespace optcolour::plot
