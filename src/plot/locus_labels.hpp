#pragma once

#include <vector>

#include "plot/label_placement.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// A tick every 20 nm on the locus and its wavelength beside it, where the labels
// already placed leave room, except where a marked wavelength within 2.5 nm already
// says it (600 beside "lc = 600"). Where the locus bunches up, neighbouring ticks share
// one label: 380 to 440 nm lie within a few pixels, labelled "380–440".
void draw_locus_labels(SvgDocument& svg, LabelPlacement& placement,
                       const std::vector<double>& marked_wavelengths);

}  // namespace optcolour::plot
