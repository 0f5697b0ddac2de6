#pragma once

#include <optional>
#include <string>

#include "plot/full_colour_curve.hpp"
#include "plot/limit_curves.hpp"
#include "plot/svg_document.hpp"
#include "colour/basis.hpp"
#include "colour/calculation.hpp"

namespace optcolour::plot {

// A calculation to draw, with its input wavelength as it was typed.
struct PlottedCalculation {
  std::string typed_input;
  colour::Calculation calculation;
};

// The CIE 1931 xy chromaticity diagram of a basis as an SVG 1.1 document, 800 px wide:
// axes, the basis's spectral locus labelled every 20 nm, the purple line, the basis's
// white point and the curves of all full colours; with a calculation also its wavelengths on
// the locus joined through the white point, the band of the locus its pigment reflects,
// each pigment as a dot in its colour labelled with x, y and M, the hue-equal
// wavelengths with their line through the white point, and a caption with the input,
// the branch and the basis. Every number shown is the calculation's, in the dialogue's digits.
// MacAdam limits, where given, are drawn over the full colours, each labelled with its Y.
// The drawing is 800 × 920 units in its viewBox, shown at as many pixels or at the size
// asked for.
std::string plot_picture(const FullColourCurves& curves,
                         const std::optional<PlottedCalculation>& plotted,
                         const colour::Basis& basis, const std::vector<LimitCurve>& limits = {},
                         std::optional<ShownSize> shown_size = std::nullopt);

}  // namespace optcolour::plot
