/*
 * Finds the wavelength whose spectral colour lies opposite the input through the white point.
 * Below 700 nm the locus x and z come from the stream; at and above 700 nm the fixed end point x
 * 0.7347, z 0 is used. The reflected point's hue parameter, if within bounds, selects a cubic in
 * the stream. That cubic's value, rounded to float and truncated to thousandths, is ordered with
 * the input into l ≤ lc.
 */
#include "colour/compensative_wavelength.hpp"

#include "colour/locus.hpp"
#include "colour/spectral_bounds.hpp"
#include "colour/truncation.hpp"

namespace optcolour::colour {

namespace {

constexpr float shortest_wavelength = 380.0f;
constexpr float locus_end = 700.0f;
constexpr double locus_end_x = 0.7347;

}  // namespace

Compensative compensative_wavelength(data::DataStream& stream, float input_wavelength) {
  const Compensative none{Compensative::Kind::none, 0.0f, 0.0f};
  const Compensative outside{Compensative::Kind::outside_tables, 0.0f, 0.0f};
  // Written negated so that a NaN input is also reported as outside.
  if (!(input_wavelength >= shortest_wavelength)) return outside;

  double x = locus_end_x;
  double z = 0.0;
  if (input_wavelength < locus_end) {
    if (input_wavelength >= band_first_typed && input_wavelength <= band_last_typed) return none;
    const auto locus = locus_chromaticity(stream, input_wavelength);
    if (!locus) return outside;
    x = locus->x;
    z = locus->z;
  }
  // y is derived from x + y + z = 1, evaluated extended and rounded once to double.
  const double y = stored_double(1 - extended{x} - z);

  const ChromaticityPoint opposite = reflected_point(x, y);
  const double h = hue_parameter(opposite.x, opposite.y, opposite.z);
  // Just outside the band the opposite point still falls on the purple line.
  if (h < first_hue_bound || h > last_hue_bound) return none;

  const auto cubic = stream.search_hue(h);
  if (!cubic) return none;
  const float raw = stored_single(data::evaluate_cubic(*cubic, h));
  const float compensative = truncated_to_thousandths(raw);

  // For an input of 600, 489.996 is not greater, so l = 489.996 and lc = 600.
  if (compensative > input_wavelength) {
    return {Compensative::Kind::pair, input_wavelength, compensative};
  }
  return {Compensative::Kind::pair, compensative, input_wavelength};
}

}  // namespace optcolour::colour
