#pragma once

#include <vector>

#include "colour/basis.hpp"
#include "colour/chromaticity.hpp"

namespace optcolour::plot {

using colour::Chromaticity;

// The diagram of a basis as the picture draws it: the basis's spectral locus, its
// samples joined by straight lines; the purple line between the locus's ends; and the
// basis's white point. A wavelength is placed where the calculation itself has its
// spectral colour, so a line through the white point joins a wavelength and its
// compensative one straight; where the basis has no point of its own, on the line
// drawn. A wavelength beyond either end of the locus is placed at that end, as the
// calculation takes every wavelength past the last distinct one as that one's colour.
// On the classic basis (its locus pieces, and its published 5-nm locus between them):
//   600 -> 0.6270, 0.3725     520 -> 0.0743, 0.8338     800 -> 0.7347, 0.2653
class LocusGeometry {
 public:
  explicit LocusGeometry(const colour::Basis& basis);

  Chromaticity white() const { return white_; }
  double shortest_wavelength() const { return locus_.front().wavelength; }
  double longest_wavelength() const { return locus_.back().wavelength; }

  Chromaticity locus_point(double wavelength) const;

  // The point of the locus straight across the white point from a point, found near
  // the wavelength the calculation names for it (within 3 nm, which the classic tables'
  // hue pieces keep to): the calculation finds a compensative wavelength by that
  // direction, so the point is where it has it. The wavelength's own point where the
  // locus does not cross the line there.
  Chromaticity point_across(Chromaticity from, double near_wavelength) const;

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
  const colour::Basis& basis_;
  std::vector<colour::LocusSample> locus_;
  Chromaticity white_;
};

}  // namespace optcolour::plot
