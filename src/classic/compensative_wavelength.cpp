/*
 * Finds the compensative wavelength in four steps: the input's locus point (or the 700-nm end
 * point), its mirror through white, that mirror's hue parameter, and the hue-table cubic evaluated
 * there.
 */
#include "classic/compensative_wavelength.hpp"

#include "classic/locus.hpp"
#include "classic/spectral_bounds.hpp"
#include "colour/truncation.hpp"

namespace optcolour::classic {

std::optional<float> compensative_wavelength(const DataStream& stream, float input_wavelength) {
  double x = locus_end_x;
  double z = 0.0;
  if (input_wavelength < locus_end_nm) {
    // Inside the band the opposite lies on the purple line, so nothing is returned without reading
    // the tables.
    if (input_wavelength >= band_first_typed && input_wavelength <= band_last_typed) return std::nullopt;
    const auto locus = locus_chromaticity(stream, input_wavelength);
    if (!locus) return std::nullopt;
    x = locus->x;
    z = locus->z;
  }
  const double y = stored_double(1 - extended{x} - z);

  const ChromaticityPoint opposite = reflected_point(x, y);
  const double h = hue_parameter(opposite.x, opposite.y, opposite.z);
  // Just outside the band the opposite point still falls on the purple line.
  if (h < first_hue_bound || h > last_hue_bound) return std::nullopt;

  const auto cubic = stream.search_hue(h);
  if (!cubic) return std::nullopt;
  // Rounded to single before truncation, so 600 gives 489.996.
  return colour::truncated_to_thousandths(stored_single(evaluate_cubic(*cubic, h)));
}

}  // namespace optcolour::classic
