#pragma once

#include <span>
#include <vector>

#include "colour/object_colour_solid.hpp"

namespace optcolour::colour {

// The bands a point of the limit is listed with. Where the weighted functions are
// proportional up to the spectrum's end (the 1931 functions beyond 699 nm), the solid has
// a flat face: any reflectance there with the same ∫S·ȳ gives the same colour, and the
// solver's bands on it are slivers set by the tables' last digits. There one band with
// the solver's ∫S·ȳ stands for them: the band that ends within 1 nm of the stretch's
// start is extended, or else a band ends at the spectrum's end.
//   1931 2° under E, Y 5 at 237°: 360-492.9 and 38 slivers from 698.997 -> 360-492.9, 698.997-7…
struct ListedBands {
  std::vector<Band> bands;
  int transitions;  // the listed bands' edges strictly inside the spectrum
};

class BandListing {
 public:
  explicit BandListing(const ObjectColourSolid& solid);

  const ObjectColourSolid& solid() const { return solid_; }

  // Where the weighted functions become proportional to the spectrum's end; the
  // spectrum's end where they do not.
  extended flat_from_nm() const { return flat_from_nm_; }

  ListedBands listed(std::span<const Band> found) const;

 private:
  const ObjectColourSolid& solid_;
  extended flat_from_nm_;
};

}  // namespace optcolour::colour
