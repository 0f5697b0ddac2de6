#pragma once

#include <string>
#include <vector>

#include "plot/label_placement.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// What a line of the legend shows before its text.
enum class LegendSample { line, white_ring, none };

// One line of the legend: a sample of a line drawn with the given attributes, the white
// point's ring or nothing, and what it stands for.
struct LegendEntry {
  std::string line_style;
  std::string text;
  LegendSample sample = LegendSample::line;
};

// The width and height the legend of the entries takes.
struct LegendExtent {
  double width;
  double height;
};
LegendExtent legend_extent(const std::vector<LegendEntry>& entries, const std::vector<LegendEntry>& columned = {});

// The legend with its top left corner at a point: the entries one a line, then the
// columned ones three a line, each with its line sample; returns the box it covers.
Box draw_legend_at(SvgDocument& svg, Pixel top_left, const std::vector<LegendEntry>& entries,
                   const std::vector<LegendEntry>& columned = {});

// The same in the chromaticity diagram's top right corner, where the locus leaves room.
Box draw_legend(SvgDocument& svg, const std::vector<LegendEntry>& entries,
                const std::vector<LegendEntry>& columned = {});

}  // namespace optcolour::plot
