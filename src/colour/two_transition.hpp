#pragma once

#include <vector>

#include "colour/extended_tristimulus.hpp"
#include "colour/object_colour_solid.hpp"

namespace optcolour::colour {

// An optimal colour with at most two transitions and a given luminance factor Y: it
// reflects from `from` on until it has gathered Y, past the end of the spectrum from its
// start again (a band-stop colour, which wraps). Every such colour of one Y is reached
// once as `from` runs through the spectrum, the classic description of the limit.
//   1931 2° under E, Y 50, from 500 -> reflects 500 to 571.6…; from 600 -> 600 to 830
//   and 360 to 5…
struct TwoTransitionColour {
  extended from;
  extended to;
  bool wraps;
  ExtendedTristimulus colour;
};

// The colour of luminance factor Y (0 < Y < 100) that starts reflecting at `from`
// (first_nm <= from <= last_nm): both edges solved exactly on the cumulative ȳ.
TwoTransitionColour two_transition_colour(const ObjectColourSolid& solid, extended Y, extended from);

// Its reflecting bands in the order of the spectrum.
std::vector<Band> bands_of(const ObjectColourSolid& solid, const TwoTransitionColour& colour);

// How its colour moves as `from` grows: w(to)·ȳ(from)/ȳ(to) − w(from), the edge `to`
// following so that Y stays; nothing where ȳ(to) is 0.
bool motion_of(const ObjectColourSolid& solid, const TwoTransitionColour& colour,
               ExtendedTristimulus& motion);

// The colour at `from` and, where there is one, its motion: what two_transition_colour()
// and motion_of() give, each edge placed on its piece once for both.
bool moving_two_transition_colour(const ObjectColourSolid& solid, extended Y, extended from,
                                  TwoTransitionColour& colour, ExtendedTristimulus& motion);

}  // namespace optcolour::colour
