/*
 * Forms optimal pigments from cumulative tristimulus lookups. The middle pair subtracts the
 * cumulative triple at l from the one at lc, and its gap pigment is everything else up to 100. The
 * end pair takes the cumulative triple at the input wavelength as the short-end pigment and its
 * complement to 100 as the long-end pigment. Each lookup uses its own listing numbers, so its
 * failed reads are credited to the right listing. The failures are passed on in the order the
 * reads happened.
 */
#include "classic/optimal_pigments.hpp"

#include <utility>

#include "classic/cumulative_interpolation.hpp"
#include "colour/extended_precision.hpp"

namespace optcolour::classic {

namespace {

// The pigment that reflects everything the given one does not.
colour::Tristimulus complement(const colour::Tristimulus& reflected) {
  // Each component is 100 − value, formed in extended precision and rounded once to single.
  return {stored_single(100 - extended{reflected.X}), stored_single(100 - extended{reflected.Y}),
          stored_single(100 - extended{reflected.Z})};
}

}  // namespace

MiddlePair middle_pair(const DataStream& stream, float l, float lc) {
  MiddlePair pair{};
  // Left non-const so its failures can be moved into the pair instead of copied.
  CumulativeLookup at_l = cumulative_interpolation(stream, l, listings_at_l);
  const CumulativeLookup at_lc = cumulative_interpolation(stream, lc, listings_at_lc);
  pair.at_l = at_l.triple;
  pair.at_lc = at_lc.triple;
  pair.failures = std::move(at_l.failures);
  // The failures at lc come after those at l, keeping the order in which the reads happened.
  pair.failures.insert(pair.failures.end(), at_lc.failures.begin(), at_lc.failures.end());
  const colour::Tristimulus& c1 = pair.at_l;
  const colour::Tristimulus& c2 = pair.at_lc;
  pair.middle = {stored_single(extended{c2.X} - c1.X), stored_single(extended{c2.Y} - c1.Y),
                 stored_single(extended{c2.Z} - c1.Z)};
  // Formed from the cumulative triples, not from the middle pigment's stored values.
  pair.middle_gap = {stored_single((100 - extended{c2.X}) + c1.X),
                     stored_single((100 - extended{c2.Y}) + c1.Y),
                     stored_single((100 - extended{c2.Z}) + c1.Z)};
  return pair;
}

EndPair end_pair(const DataStream& stream, float input_wavelength) {
  CumulativeLookup short_end = cumulative_interpolation(stream, input_wavelength, listings_end_pair);
  EndPair pair{};
  pair.short_end = short_end.triple;
  // The long-end pigment is derived from the rounded short-end values rather than from a second
  // lookup.
  pair.long_end = complement(pair.short_end);
  pair.failures = std::move(short_end.failures);
  return pair;
}

}  // namespace optcolour::classic
