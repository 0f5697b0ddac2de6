#pragma once

#include <optional>
#include <string>
#include <vector>

#include "colour/basis.hpp"
#include "plot/ab_sections.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// The sections of the object-colour solid at constant lightness in the CIELAB a*b*
// plane, as an SVG 1.1 document 800 units wide and 840 high, shown at as many pixels or
// at the size asked for: a* and b* at one scale with a grid, each section (ordered by
// L*, as ab_sections gives them) drawn over its own colours in its colour of the
// limits' palette, labelled with its L* where that hides no other label and named in
// the legend, the greys a* = b* = 0 marked with the white's name, and a caption that
// names the basis. Of more than twelve sections, twelve spread over the order of L*
// are labelled and named.
std::string ab_picture(const colour::Basis& basis, const std::vector<AbSection>& sections,
                       std::optional<ShownSize> shown_size = std::nullopt);

}  // namespace optcolour::plot
