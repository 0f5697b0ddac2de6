#include "colour/two_transition.hpp"

#include "colour/tristimulus_vectors.hpp"

namespace optcolour::colour {

TwoTransitionColour two_transition_colour(const ObjectColourSolid& solid, extended Y, extended from) {
  const extended before = solid.up_to(from).Y;
  if (Y <= solid.white().Y - before) {
    const extended to = solid.reaching_from(from, Y);
    return {from, to, false, solid.between(from, to)};
  }
  // Past the end the band goes on from the start: all but the gap from `to` to `from`.
  const extended to = solid.reaching(Y - (solid.white().Y - before));
  return {from, to, true, solid.white() - solid.between(to, from)};
}

std::vector<Band> bands_of(const ObjectColourSolid& solid, const TwoTransitionColour& colour) {
  if (!colour.wraps) return {{colour.from, colour.to}};
  std::vector<Band> bands;
  if (colour.to > solid.first_nm()) bands.push_back({solid.first_nm(), colour.to});
  if (colour.from < solid.last_nm()) bands.push_back({colour.from, solid.last_nm()});
  return bands;
}

bool motion_of(const ObjectColourSolid& solid, const TwoTransitionColour& colour,
               ExtendedTristimulus& motion) {
  const ExtendedTristimulus at_to = solid.at(colour.to);
  if (!(at_to.Y > 0)) return false;
  const ExtendedTristimulus at_from = solid.at(colour.from);
  motion = (at_from.Y / at_to.Y) * at_to - at_from;
  return true;
}

}  // namespace optcolour::colour
