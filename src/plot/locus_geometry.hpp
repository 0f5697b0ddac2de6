#pragma once

#include <vector>

#include "colour/basis.hpp"
#include "colour/chromaticity.hpp"

namespace optcolour::plot {

using colour::Chromaticity;

// The diagram of a basis as the picture draws it: the basis's spectral locus, its
// samples joined by straight lines so a marked wavelength sits on the line drawn; the
// purple line between the locus's ends; and the basis's white point. A wavelength
// beyond either end of the locus is placed at that end, as the calculation takes every
// wavelength past the last distinct one as that one's colour.
// On the classic basis's published 5-nm locus, 380 to 700 nm:
//   600 -> 0.6270, 0.3725     602.5 -> 0.6376, 0.36195     800 -> 0.7347, 0.2653
class LocusGeometry {
 public:
  explicit LocusGeometry(const colour::Basis& basis);

  Chromaticity white() const { return white_; }
  double shortest_wavelength() const { return locus_.front().wavelength; }
  double longest_wavelength() const { return locus_.back().wavelength; }

  Chromaticity locus_point(double wavelength) const;

  // The drawn locus from one wavelength to a longer one: both ends and the samples
  // between them.
  std::vector<Chromaticity> locus_between(double from, double to) const;

  // The whole drawn locus, shortest to longest wavelength.
  std::vector<Chromaticity> whole_locus() const;

  // Where the ray from the white point through a point meets the purple line; the
  // point itself when the ray goes the other way.
  Chromaticity purple_line_crossing(Chromaticity through) const;

  // The point on the other side of the white point.
  Chromaticity opposite(Chromaticity c) const;

 private:
  std::vector<colour::LocusSample> locus_;
  Chromaticity white_;
};

}  // namespace optcolour::plot
