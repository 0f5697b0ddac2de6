#pragma once

#include <string>
#include <vector>

#include "plot/label_placement.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// One line of the legend: a sample of a line drawn with the given attributes, or the
// white point's ring where they are empty, and what it stands for.
struct LegendEntry {
  std::string line_style;
  std::string text;
};

// The legend in the diagram's top right corner, where the locus leaves room; returns
// the box it covers.
Box draw_legend(SvgDocument& svg, const std::vector<LegendEntry>& entries);

}  // namespace optcolour::plot
