#pragma once

#include "app/label_placement.hpp"
#include "app/svg_document.hpp"

namespace optcolour::app {

// A tick every 20 nm on the locus and its wavelength beside it, where the labels
// already placed leave room. Where the locus bunches up, neighbouring ticks share one
// label: 380 to 440 nm lie within a few pixels, labelled "380–440".
void draw_locus_labels(SvgDocument& svg, LabelPlacement& placement);

}  // namespace optcolour::app
