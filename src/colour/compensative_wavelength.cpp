#include "colour/compensative_wavelength.hpp"

#include <cmath>

#include "colour/locus.hpp"

namespace optcolour::colour {

namespace {

constexpr int hue_listing = 66;

constexpr float shortest_wavelength = 380.0f;
constexpr float locus_end = 700.0f;
// The band whose opposite lies on the purple line, as the calculator tests it first.
constexpr float band_start = 493.885f;
constexpr float band_end = 569.671f;

constexpr double locus_end_x = 0.7347;
constexpr double first_hue_bound = 3.65299990773201;
constexpr double last_hue_bound = 22.7167512690355;

// A wavelength cut to three decimals, never rounded up: 489.99692 -> 489.996.
float truncated_to_thousandths(float wavelength) {
  const float thousandths = stored_single(extended{wavelength} * 1000);
  return stored_single(extended{std::floor(thousandths)} / 1000);
}

}  // namespace

Compensative compensative_wavelength(data::DataStream& stream, float input_wavelength) {
  const Compensative none{Compensative::Kind::none, 0.0f, 0.0f};
  const Compensative outside{Compensative::Kind::outside_tables, 0.0f, 0.0f};
  if (!(input_wavelength >= shortest_wavelength)) return outside;

  double x = locus_end_x;
  double z = 0.0;
  if (input_wavelength < locus_end) {
    if (input_wavelength >= band_start && input_wavelength <= band_end) return none;
    const auto locus = locus_chromaticity(stream, input_wavelength);
    if (!locus) return outside;
    x = locus->x;
    z = locus->z;
  }
  const double y = stored_double(1 - extended{x} - z);

  const ChromaticityPoint opposite = reflected_point(x, y);
  const double h = hue_parameter(opposite.x, opposite.y, opposite.z);
  // Just outside the band the opposite point still falls on the purple line.
  if (h < first_hue_bound || h > last_hue_bound) return none;

  const auto cubic = stream.search_hue(h, hue_listing);
  if (!cubic) return none;
  const float raw = stored_single(data::evaluate_cubic(*cubic, h));
  const float compensative = truncated_to_thousandths(raw);

  if (compensative > input_wavelength) {
    return {Compensative::Kind::pair, input_wavelength, compensative};
  }
  return {Compensative::Kind::pair, compensative, input_wavelength};
}

}  // namespace optcolour::colour
