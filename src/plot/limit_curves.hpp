#pragma once

#include <span>
#include <string>
#include <vector>

#include "colour/object_colour_solid.hpp"
#include "plot/label_placement.hpp"
#include "plot/locus_geometry.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// The MacAdam limit of a luminance factor as the picture draws it: its chromaticities
// at 360 hue angles, one a degree, closed; and its colour, "#rrggbb".
struct LimitCurve {
  double luminance_factor;
  std::vector<Chromaticity> points;
  std::string colour;
};

// The limits of the luminance factors, ordered by Y (equal ones in the order given),
// each coloured from one palette in that order: from red at the lowest Y through
// orange, green and blue to indigo at the highest.
std::vector<LimitCurve> limit_curves(const colour::ObjectColourSolid& solid, std::span<const double> luminance_factors);

// The colour of the index-th of count limits ordered by Y.
std::string limit_colour(std::size_t index, std::size_t count);

// At most this many limits are labelled and named in the legend: beyond it, as many
// spread evenly over the order of Y, from the lowest to the highest.
inline constexpr std::size_t most_limits_named = 12;

// The indices of the limits labelled and named, in order.
std::vector<std::size_t> named_limits(std::size_t count);

// The curves, each in its colour; their lines are kept clear of labels placed after.
void draw_limit_curves(SvgDocument& svg, LabelPlacement& placement, const std::vector<LimitCurve>& curves);

// The label "Y = 10" of each named limit, on its curve where the picture has room there,
// else beside it with a leader; none where no room is left, so that no label hides
// another.
void draw_limit_labels(SvgDocument& svg, LabelPlacement& placement, const std::vector<LimitCurve>& curves,
                       Pixel white);

}  // namespace optcolour::plot
