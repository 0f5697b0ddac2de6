#pragma once

#include <optional>
#include <vector>

#include "colour/hue_ray.hpp"
#include "colour/object_colour_solid.hpp"
#include "colour/two_transition.hpp"

namespace optcolour::colour {

// The two-transition colours of one luminance factor, as a closed curve around the
// grey: sampled at evenly spaced edges `from` (closer where the hue turns fast), so that
// the colour at any hue angle is found between two samples and solved there.
class TwoTransitionSection {
 public:
  // `starts` evenly spaced edges from the spectrum's first wavelength (at least 3).
  TwoTransitionSection(const ObjectColourSolid& solid, extended Y, int starts);

  // The two-transition colour at the hue angle (degrees), solved to the last bit: where
  // the hue is reached more than once (the curve is not quite convex), the first of them.
  TwoTransitionColour at_hue(const HueRay& ray) const;

  // The two-transition colour of another luminance factor Y at the hue angle, its edge
  // bracketed by this section's two samples around the hue: on a section of a nearby
  // luminance the hue turns little between the same edges. Nothing where that bracket
  // does not hold at Y, or where this section is not monotone in the hue.
  std::optional<TwoTransitionColour> at_hue_of(extended Y, const HueRay& ray) const;

 private:
  // A measure of a colour's hue angle, growing with it from 0 to 4 around the circle.
  extended hue_of(const ExtendedTristimulus& colour) const;

  // The measure of a ray's hue angle.
  static extended hue_measure(const HueRay& ray);

  // The index j with the hue (as hue_of measures it) between those of samples j and j + 1.
  std::size_t bracket(extended hue) const;

  const ObjectColourSolid& solid_;
  extended Y_;
  ExtendedChromaticity white_;
  std::vector<TwoTransitionColour> samples_;
  std::vector<extended> turn_;  // each sample's hue, unwrapped along the curve
  bool monotone_;
};

}  // namespace optcolour::colour
