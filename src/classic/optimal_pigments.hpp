#pragma once

#include <vector>

#include "colour/failure.hpp"
#include "colour/tristimulus.hpp"
#include "classic/data_stream.hpp"

namespace optcolour::classic {

// The middle pair of l ≤ lc: the cumulative triples at l and at lc, the middle pigment
// (reflecting from l to lc) and the middle-gap pigment (reflecting the rest), and the
// failed reads of the two lookups in the order they happened.
struct MiddlePair {
  colour::Tristimulus at_l;
  colour::Tristimulus at_lc;
  colour::Tristimulus middle;
  colour::Tristimulus middle_gap;
  std::vector<colour::Failure> failures;
};
MiddlePair middle_pair(const DataStream& stream, float l, float lc);

// The end pair of an input wavelength: the short-end pigment (380 nm up to it) and the
// long-end pigment (it up to 770 nm).
struct EndPair {
  colour::Tristimulus short_end;
  colour::Tristimulus long_end;
  std::vector<colour::Failure> failures;
};
EndPair end_pair(const DataStream& stream, float input_wavelength);

}  // namespace optcolour::classic
