#include "plot/locus_geometry.hpp"

#include "classic/published_locus.hpp"

namespace optcolour::plot {
namespace {

Chromaticity point_of(const classic::LocusXY& published) { return {published.x, published.y}; }

}  // namespace

Chromaticity locus_point(double wavelength) {
  const auto locus = classic::published_locus();
  if (wavelength <= locus.front().wavelength) return point_of(locus.front());
  for (std::size_t i = 1; i < locus.size(); ++i) {
    if (wavelength <= locus[i].wavelength) {
      const classic::LocusXY& below = locus[i - 1];
      const classic::LocusXY& above = locus[i];
      const double share = (wavelength - below.wavelength) / (above.wavelength - below.wavelength);
      return {below.x + share * (above.x - below.x), below.y + share * (above.y - below.y)};
    }
  }
  return point_of(locus.back());
}

std::vector<Chromaticity> locus_between(double from, double to) {
  std::vector<Chromaticity> points{locus_point(from)};
  for (const classic::LocusXY& published : classic::published_locus()) {
    if (published.wavelength > from && published.wavelength < to) {
      points.push_back(point_of(published));
    }
  }
  points.push_back(locus_point(to));
  return points;
}

std::vector<Chromaticity> whole_locus() {
  std::vector<Chromaticity> points;
  for (const classic::LocusXY& published : classic::published_locus()) {
    points.push_back(point_of(published));
  }
  return points;
}

Chromaticity purple_line_crossing(Chromaticity through) {
  const Chromaticity a = point_of(classic::published_locus().front());
  const Chromaticity b = point_of(classic::published_locus().back());
  const Chromaticity w = equal_energy_white;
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

}  // namespace optcolour::plot
