#include "classic/locus.hpp"

#include <cmath>
#include <limits>

namespace optcolour::classic {

std::optional<LocusPoint> locus_chromaticity(const DataStream& stream, float wavelength) {
  const auto x_cubic = stream.search_locus(Table::locus_x, wavelength);
  if (!x_cubic) return std::nullopt;
  const double x = stored_double(evaluate_cubic(*x_cubic, wavelength));

  const auto z_cubic = stream.search_locus(Table::locus_z, wavelength);
  if (!z_cubic) return std::nullopt;
  const double z = stored_double(evaluate_cubic(*z_cubic, wavelength));

  return LocusPoint{x, z};
}

ChromaticityPoint reflected_point(double x, double y) {
  ChromaticityPoint reflected{};
  reflected.x = stored_double((2 - 3 * extended{x}) / 3);
  reflected.y = stored_double((2 - 3 * extended{y}) / 3);
  reflected.z = stored_double(1 - extended{reflected.x} - reflected.y);
  return reflected;
}

double hue_parameter(double x, double y, double z) {
  // A not-a-number coordinate passes none of the sector tests; it must not leave a
  // hue behind that looks like a colour.
  double h = std::numeric_limits<double>::quiet_NaN();
  // Each sector that holds overwrites h, so on the y = z boundary the red formula,
  // tested last, gives 1 rather than 31.
  if (y >= x && z >= x) {
    const double t = stored_double((extended{y} - z) / (1 - 3 * extended{x}));
    h = stored_double(16 - 5 * extended{t});
  }
  if (x >= y && z >= y) {
    const double t = stored_double((extended{z} - x) / (1 - 3 * extended{y}));
    h = stored_double(26 - 5 * extended{t});
  }
  if (y >= z && x >= z) {
    const double t = stored_double((extended{x} - y) / (1 - 3 * extended{z}));
    h = stored_double(6 - 5 * extended{t});
  }
  return h;
}

}  // namespace optcolour::classic
