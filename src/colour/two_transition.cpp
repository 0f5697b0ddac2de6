/*
 * Builds two-transition optimal colours of a given luminance from a start wavelength.
 * placed_colour locates `from` on the solid's pieces and walks forward until Y is gathered. If the
 * spectrum's end comes first, it wraps to the start and takes white minus the unreflected gap. The
 * placed edges are kept so that motion_at can reuse them, which lets moving_two_transition_colour
 * place each edge only once.
 */
#include "colour/two_transition.hpp"

#include "colour/tristimulus_vectors.hpp"

namespace optcolour::colour {

namespace {

// The colour with its edges placed on the pieces, for the motion too.
struct PlacedColour {
  TwoTransitionColour colour;
  ObjectColourSolid::Place from;
  ObjectColourSolid::Place to;
};

PlacedColour placed_colour(const ObjectColourSolid& solid, extended Y, extended from) {
  const ObjectColourSolid::Place start = solid.place_of(from);
  const extended before = solid.luminance_up_to(start);
  // This is the luminance from the start to the spectrum's end. If Y fits within it, the band does
  // not wrap.
  if (Y <= solid.white().Y - before) {
    const ObjectColourSolid::Place end = solid.place_of(solid.reaching_from(start, Y));
    return {{from, end.nm, false, solid.between(start, end)}, start, end};
  }
  // Past the end the band goes on from the start: all but the gap from `to` to `from`.
  const ObjectColourSolid::Place end = solid.place_of(solid.reaching(Y - (solid.white().Y - before)));
  // The wrapped colour is computed as white minus the gap between `to` and `from`. This avoids
  // summing the two separate bands.
  return {{from, end.nm, true, solid.white() - solid.between(end, start)}, start, end};
}

bool motion_at(const ObjectColourSolid& solid, const ObjectColourSolid::Place& from,
               const ObjectColourSolid::Place& to, ExtendedTristimulus& motion) {
  const ExtendedTristimulus at_to = solid.at(to);
  // With ȳ(to) at 0, the end edge cannot follow. The function returns false and leaves `motion`
  // untouched.
  if (!(at_to.Y > 0)) return false;
  const ExtendedTristimulus at_from = solid.at(from);
  // As `from` advances, the luminance lost at ȳ(from) must be regained at `to`. So `to` moves at
  // the rate ȳ(from)/ȳ(to).
  motion = (at_from.Y / at_to.Y) * at_to - at_from;
  return true;
}

}  // namespace

TwoTransitionColour two_transition_colour(const ObjectColourSolid& solid, extended Y, extended from) {
  return placed_colour(solid, Y, from).colour;
}

bool moving_two_transition_colour(const ObjectColourSolid& solid, extended Y, extended from,
                                  TwoTransitionColour& colour, ExtendedTristimulus& motion) {
  const PlacedColour placed = placed_colour(solid, Y, from);
  colour = placed.colour;
  return motion_at(solid, placed.from, placed.to, motion);
}

std::vector<Band> bands_of(const ObjectColourSolid& solid, const TwoTransitionColour& colour) {
  // A wrapped colour reflects [first_nm, to] and [from, last_nm]. Either band is dropped when it
  // would have zero width.
  if (!colour.wraps) return {{colour.from, colour.to}};
  std::vector<Band> bands;
  if (colour.to > solid.first_nm()) bands.push_back({solid.first_nm(), colour.to});
  if (colour.from < solid.last_nm()) bands.push_back({colour.from, solid.last_nm()});
  return bands;
}

bool motion_of(const ObjectColourSolid& solid, const TwoTransitionColour& colour,
               ExtendedTristimulus& motion) {
  return motion_at(solid, solid.place_of(colour.from), solid.place_of(colour.to), motion);
}

}  // namespace optcolour::colour
