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
  // exact power of ten rather than multiplying by an inexact one), so that its shortest
  // text is that decimal: 3 steps of 0.1 -> 0.3, not 0.30000000000000004.
  double times(long k) const;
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
  // The value of the i-th grid line from the left (or bottom) edge of the frame.
  double a_at(long line) const { return step.times(a_start + line); }
  double b_at(long line) const { return step.times(b_start + line); }
};
AbFrame ab_frame(const std::vector<AbSection>& sections, const Box& box);

// A grid value as the axes label it: "−150", "0", "0.5" (a minus sign, not a hyphen).
std::string grid_label(double value);

}  // namespace optcolour::plot
