#pragma once

#include <vector>

#include "colour/failure.hpp"
#include "colour/tristimulus.hpp"
#include "data/data_stream.hpp"

namespace optcolour::colour {

// The middle pair of l ≤ lc: the cumulative triples at l and at lc, the middle pigment
// (reflecting from l to lc) and the middle-gap pigment (reflecting the rest), and the
// failed reads of the two lookups in the order they happened.
struct MiddlePair {
  Tristimulus at_l;
  Tristimulus at_lc;
  Tristimulus middle;
  Tristimulus middle_gap;
  std::vector<Failure> failures;
};
MiddlePair middle_pair(data::DataStream& stream, float l, float lc);

// The end pair of an input wavelength: the short-end pigment (380 nm up to it) and the
// long-end pigment (it up to 770 nm).
struct EndPair {
  Tristimulus short_end;
  Tristimulus long_end;
  std::vector<Failure> failures;
};
EndPair end_pair(data::DataStream& stream, float input_wavelength);

}  // namespace optcolour::colour
