#include "plot/locus_geometry.hpp"

#include <algorithm>

namespace optcolour::plot {

LocusGeometry::LocusGeometry(const colour::Basis& basis)
    : basis_(basis), locus_(basis.spectral_locus()), white_(basis.white_point()) {}

Chromaticity LocusGeometry::locus_point(double wavelength) const {
  if (wavelength >= locus_.front().wavelength) {
    if (const auto own = basis_.spectral_chromaticity(wavelength)) return *own;
  }
  if (wavelength <= locus_.front().wavelength) return locus_.front().point;
  for (std::size_t i = 1; i < locus_.size(); ++i) {
    if (wavelength <= locus_[i].wavelength) {
      const colour::LocusSample& below = locus_[i - 1];
      const colour::LocusSample& above = locus_[i];
      const double share =
          (wavelength - below.wavelength) / (above.wavelength - below.wavelength);
      return {below.point.x + share * (above.point.x - below.point.x),
              below.point.y + share * (above.point.y - below.point.y)};
    }
  }
  return locus_.back().point;
}

Chromaticity LocusGeometry::point_across(Chromaticity from, double near_wavelength) const {
  // Which side of the line from the point through the white point a wavelength's colour
  // lies on; the root is the crossing.
  const auto side = [&](double wavelength) {
    const Chromaticity p = locus_point(wavelength);
    return (p.x - white_.x) * (white_.y - from.y) - (p.y - white_.y) * (white_.x - from.x);
  };
  double low = std::max(near_wavelength - 3, locus_.front().wavelength);
  double high = std::min(near_wavelength + 3, locus_.back().wavelength);
  const double side_low = side(low);
  if (!(low < high) || side_low * side(high) > 0) return locus_point(near_wavelength);
  for (int halving = 0; halving < 60; ++halving) {
    const double middle = (low + high) / 2;
    if ((side(middle) > 0) == (side_low > 0)) {
      low = middle;
    } else {
      high = middle;
    }
  }
  // The locus point nearest the line, moved onto it: the halving stops within a few
  // ulps of the crossing, which a line drawn through the white point must hit exactly.
  const Chromaticity p = locus_point(low);
  const double dx = white_.x - from.x;
  const double dy = white_.y - from.y;
  const double along = ((p.x - from.x) * dx + (p.y - from.y) * dy) / (dx * dx + dy * dy);
  return {from.x + along * dx, from.y + along * dy};
}

std::vector<Chromaticity> LocusGeometry::locus_between(double from, double to) const {
  std::vector<Chromaticity> points{locus_point(from)};
  for (const colour::LocusSample& sample : locus_) {
    if (sample.wavelength > from && sample.wavelength < to) points.push_back(sample.point);
  }
  points.push_back(locus_point(to));
  return points;
}

std::vector<Chromaticity> LocusGeometry::whole_locus() const {
  std::vector<Chromaticity> points;
  for (const colour::LocusSample& sample : locus_) points.push_back(sample.point);
  return points;
}

Chromaticity LocusGeometry::purple_line_crossing(Chromaticity through) const {
  const Chromaticity a = locus_.front().point;
  const Chromaticity b = locus_.back().point;
  const Chromaticity w = white_;
  // w + s·(through − w) = a + t·(b − a), solved for s by Cramer's rule.
  const double dx = through.x - w.x;
  const double dy = through.y - w.y;
  const double ex = b.x - a.x;
  const double ey = b.y - a.y;
  const double determinant = dx * -ey - dy * -ex;
  if (determinant == 0.0) return through;
  const double s = ((a.x - w.x) * -ey - (a.y - w.y) * -ex) / determinant;
  if (s <= 0.0) return through;
  return {w.x + s * dx, w.y + s * dy};
}

Chromaticity LocusGeometry::opposite(Chromaticity c) const {
  return {2 * white_.x - c.x, 2 * white_.y - c.y};
}

}  // namespace optcolour::plot
