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

// The chromaticity diagram of a basis as an SVG 1.1 document, 800 px wide: axes named
// as the basis's diagram names its coordinates (x, y; x10, y10; …), the basis's
// spectral locus labelled every 20 nm, the purple line, the basis's white point and,
// where shows_full_colours says so, the curves of all full colours; with a calculation
// also its wavelengths on the locus joined through the white point, the
// band of the locus its pigment reflects, each pigment as a dot in its colour labelled
// with x, y and M, the hue-equal wavelengths with their line through the white point,
// and a caption with the input, the branch and the basis. Numbers are shown in their
// shortest text, wavelengths to the thousandth of a nanometre.
// MacAdam limits, where given (ordered by Y, as limit_curves gives them), are drawn each
// in its colour, labelled with its Y and named in the legend. No label covers another.
// The drawing is 800 × 920 units in its viewBox, shown at as many pixels or at the size
// asked for.
// The full colours are drawn with a calculation, or where nothing else is: beside limits
// alone their grey curve would read as one more limit.
bool shows_full_colours(bool wavelength_given, bool limits_given);

std::string plot_picture(const FullColourCurves& curves,
                         const std::optional<PlottedCalculation>& plotted,
                         const colour::Basis& basis, const std::vector<LimitCurve>& limits = {},
                         std::optional<ShownSize> shown_size = std::nullopt);

}  // namespace optcolour::plot
