#pragma once

#include "colour/extended_tristimulus.hpp"
#include "colour/tristimulus.hpp"

namespace optcolour::colour {

// An sRGB colour, 8 bits a component.
struct Srgb8 {
  int red;
  int green;
  int blue;

  friend bool operator==(const Srgb8&, const Srgb8&) = default;
};

// The display colour of a pigment's tristimulus values on the scale where the white
// W (the basis's white; 1, 1, 1 for the equal-energy white) is 100·W, as the pigments
// are fractions of the perfect reflector's light: chromatically adapted from W to the
// D65 white of sRGB by the Bradford transform, converted to sRGB, each component
// clipped to 0 … 1 before its gamma encoding. So W shows white and its fractions grey,
// whatever its colour. Optimal colours mostly lie outside the sRGB gamut; clipping keeps their hue
// roughly and their purity not at all. With the equal-energy white:
//   {100, 100, 100} -> 255, 255, 255     {20, 20, 20} -> 124, 124, 124
Srgb8 srgb_colour(const Tristimulus& pigment, const ExtendedTristimulus& white);

}  // namespace optcolour::colour
