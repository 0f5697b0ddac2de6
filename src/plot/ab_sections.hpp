#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "colour/object_colour_solid.hpp"

namespace optcolour::plot {

// A point of the a*b* plane.
struct AbPoint {
  double a;
  double b;
};

// The section of the object-colour solid at one lightness L*: the MacAdam limit of the
// luminance factor Y(L*) in CIELAB against the basis's white, a closed curve round the
// greys a* = b* = 0, as the picture draws it: its points, each with its own colour
// ("#rrggbb", sRGB as the dots of the chromaticity diagram are), and the curve's colour
// from the palette of the limits, by L*.
//   L* 50 under D65 -> the limit of Y = 18.418…, some 400 points from a* 75… at b* 18…
struct AbSection {
  double lightness;
  std::vector<AbPoint> points;
  std::vector<std::string> colours;
  std::size_t purples;  // the first point whose chromaticity lies 300° or more round the white
  std::string colour;
};

// The lightnesses whose sections are found: those whose luminance factor has a limit.
inline constexpr double lowest_lightness = 0.00001;
inline constexpr double highest_lightness = 99.99999;
inline bool section_is_found(double lightness) {
  return lightness >= lowest_lightness && lightness <= highest_lightness;
}

// How far apart two neighbouring points of a section may lie in a*, b*: 1.5, or for a
// section narrower than 250 (near black or white, which a picture of it alone
// enlarges), 0.6 % of its width, the larger of its extents in a* and b*.
//   width 300 -> 1.5     width 0.01 -> 0.00006
double section_step(double width);

// The sections at the lightnesses, ordered by L* (equal ones in the order given). Each
// is found at 360 hue angles round the white in x, y, then between two neighbours
// again wherever they lie farther apart than its section_step, so that the curve is
// smooth where the cube roots of CIELAB stretch it.
std::vector<AbSection> ab_sections(const colour::ObjectColourSolid& solid, std::span<const double> lightnesses);

}  // namespace optcolour::plot
