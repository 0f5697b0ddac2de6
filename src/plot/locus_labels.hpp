#pragma once

#include <vector>

#include "plot/label_placement.hpp"
#include "plot/locus_geometry.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// A tick every 20 nm of the locus (at the multiples of 20 from its shortest to its
// longest wavelength) and its wavelength beside it, where the labels already placed
// leave room, except where a marked wavelength within 2.5 nm already says it (600
// beside "lc = 600"). Where the locus bunches up, neighbouring ticks share one label:
// on the published locus 380 to 440 nm lie within a few pixels, labelled "380–440", or
// "400–440" beside "l = 380".
void draw_locus_labels(SvgDocument& svg, LabelPlacement& placement,
                       const LocusGeometry& geometry,
                       const std::vector<double>& marked_wavelengths);

}  // namespace optcolour::plot
