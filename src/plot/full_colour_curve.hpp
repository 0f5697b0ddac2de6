#pragma once

#include <vector>

#include "plot/locus_geometry.hpp"
#include "colour/basis.hpp"

namespace optcolour::plot {

// The curve of all full colours: the chromaticities of the middle and the middle-gap
// pigments of every pair, computed by the basis for every whole nanometre its spectral
// locus spans (380, 381, …, 700 nm on the published locus; 360 … 699 nm on the CIE
// functions') and ordered by l, so each is one line across the diagram.
struct FullColourCurves {
  std::vector<Chromaticity> middle;
  std::vector<Chromaticity> middle_gap;
};
FullColourCurves full_colour_curves(const colour::Basis& basis);

}  // namespace optcolour::plot
