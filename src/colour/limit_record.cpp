/*
 * Turns a limit point into the record that front ends give out: its derived values, and the bands
 * as the listing presents them.
 */
#include "colour/limit_record.hpp"

#include "colour/extended_precision.hpp"
#include "colour/limit_values.hpp"

namespace optcolour::colour {

LimitRecord limit_record(const BandListing& listing, double luminance_factor, double hue_angle_deg,
                         const LimitPoint& point) {
  const LimitValues values = limit_values(listing.solid(), point);
  const ListedBands listed = listing.listed(point.bands);
  LimitRecord record{luminance_factor, hue_angle_deg, values.x, values.y, values.X, values.Y, values.Z,
                     values.L,         values.a,      values.b, values.C, values.h, listed.transitions, {}};
  // Edges and transitions come from the listed bands rather than point.bands, and each edge is
  // stored as a double.
  for (const Band& band : listed.bands) record.bands_nm.emplace_back(stored_double(band.from), stored_double(band.to));
  return record;
}

}  // namespace optcolour::colour
