#pragma once

#include <span>
#include <vector>

#include "colour/object_colour_solid.hpp"
#include "plot/label_placement.hpp"
#include "plot/locus_geometry.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// The MacAdam limit of a luminance factor as the picture draws it: its chromaticities
// at 360 hue angles, one a degree, closed.
struct LimitCurve {
  double luminance_factor;
  std::vector<Chromaticity> points;
};
std::vector<LimitCurve> limit_curves(const colour::ObjectColourSolid& solid, std::span<const double> luminance_factors);

// Each curve, and its label "Y = 10" beside it where the picture has room; its lines are
// kept clear of later labels.
void draw_limit_curves(SvgDocument& svg, LabelPlacement& placement, const std::vector<LimitCurve>& curves);

}  // namespace optcolour::plot
