#pragma once

#include <string>
#include <vector>

#include "plot/ab_sections.hpp"
#include "plot/label_placement.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// The step of a grid: 1, 2 or 5 times a power of ten.
struct GridStep {
  int mantissa;
  int exponent;
  // k steps, rounded once from the exact decimal k·mantissa·10^exponent (dividing by an
  // exact power of ten rather than multiplying by an inexact one).
  double times(long k) const;
  // k steps as the axes label them, the decimal written out in the step's decimals,
  // with a minus sign (not a hyphen):
  //   −3 steps of 50 -> "−150"    3 steps of 0.1 -> "0.3"    −3 of 0.0005 -> "−0.0015"
  std::string label(long k) const;
};

// The square frame of an a*b* picture: a* and b* at one scale, over `steps` whole steps
// of its grid on either axis, from a*, b* = `a_start`, `b_start` steps, with the greys
// and every point of the sections inside and room to spare round them. The step is the
// smallest that gives at most ten.
//   sections within a* −150 … 120, b* −100 … 130 -> step 50, a* −200 … 150, b* −150 … 200
struct AbFrame {
  Box box;
  GridStep step;
  long steps;
  long a_start;
  long b_start;

  Pixel to_pixel(AbPoint point) const;
  // The value of the i-th grid line from the left (or bottom) edge of the frame, and
  // its label.
  double a_at(long line) const { return step.times(a_start + line); }
  double b_at(long line) const { return step.times(b_start + line); }
  std::string a_label(long line) const { return step.label(a_start + line); }
  std::string b_label(long line) const { return step.label(b_start + line); }
};
AbFrame ab_frame(const std::vector<AbSection>& sections, const Box& box);

}  // namespace optcolour::plot
