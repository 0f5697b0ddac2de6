#pragma once

#include <string>
#include <string_view>

#include "plot/svg_document.hpp"

namespace optcolour::plot {

// The name of an axis of a chromaticity diagram: its letter and its subscript.
struct AxisName {
  std::string letter;
  std::string subscript;

  friend bool operator==(const AxisName&, const AxisName&) = default;
};
struct AxisNames {
  AxisName x;
  AxisName y;
};

// The axes' names as the diagram the basis names has them:
//   "CIE 1931 xy" -> x, y     "CIE 1964 x10 y10" -> x₁₀, y₁₀
//   "CIE 2015 xF yF" -> x_F, y_F     "CIE 2015 xF,10 yF,10" -> x_F,10, y_F,10
AxisNames axis_names(std::string_view diagram);

// The diagram's frame, a light grid, ticks labelled every 0.1 and the axes' names as
// the diagram has them.
void draw_axes(SvgDocument& svg, std::string_view diagram);

}  // namespace optcolour::plot
