#pragma once

#include <span>

namespace optcolour::classic {

// A point of the spectral locus as published: CIE 1931, 2° observer, x and y to four
// decimals. {600, 0.6270, 0.3725}
struct LocusXY {
  int wavelength;  // nm
  double x;
  double y;
};

// The published locus from 380 to 700 nm every 5 nm, in order of wavelength: the
// points a chromaticity diagram is drawn through.
std::span<const LocusXY> published_locus();

}  // namespace optcolour::classic
