#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plot/label_placement.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// A closed curve as drawn, in pixels (its last point joined to its first), and its
// label: "Y = 10" in the curve's colour. The places for the label are tried from the
// point `first` on.
struct LabelledCurve {
  std::vector<Pixel> points;
  std::size_t first;
  std::string text;
  std::string colour;
};

// In a group of the id, each curve's label on the curve where the picture has room
// there, else beside it, away from the centre the curves run round, with a leader;
// none where no room is left, so that no label hides another.
void draw_curve_labels(SvgDocument& svg, LabelPlacement& placement, std::span<const LabelledCurve> curves,
                       Pixel centre, std::string_view group_id);

}  // namespace optcolour::plot
