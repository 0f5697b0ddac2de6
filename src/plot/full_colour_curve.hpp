#pragma once

#include <vector>

#include "plot/locus_geometry.hpp"
#include "colour/basis.hpp"

namespace optcolour::plot {

// The curves of all full colours: the chromaticities of the middle and the middle-gap
// pigments of every pair, computed by the basis for every whole nanometre its spectral
// locus spans (380, 381, …, 700 nm on the published locus; 360 … 699 nm on the CIE
// functions') and ordered by l, so each is one line across the diagram; and the arcs of
// the end pigments of every whole nanometre of the green band between them, ordered by
// wavelength. Each arc runs on from the end of the curve it continues to the start of
// the next, so the four close one loop round the white point:
//   middle (l = 380 … 493) -> long-end arc (494 … 569 nm) -> middle-gap (l = 493 … 380)
//   -> short-end arc (569 … 494 nm) -> back to the middle curve's start
struct FullColourCurves {
  std::vector<Chromaticity> middle;
  std::vector<Chromaticity> middle_gap;
  std::vector<Chromaticity> short_end;
  std::vector<Chromaticity> long_end;
};
FullColourCurves full_colour_curves(const colour::Basis& basis);

}  // namespace optcolour::plot
