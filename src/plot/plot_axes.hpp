#pragma once

#include "plot/svg_document.hpp"

namespace optcolour::plot {

// The diagram's frame, a light grid, ticks labelled every 0.1 and the axis names x, y.
void draw_axes(SvgDocument& svg);

}  // namespace optcolour::plot
