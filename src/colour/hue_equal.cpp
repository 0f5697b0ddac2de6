#include "colour/hue_equal.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include "colour/locus.hpp"

namespace optcolour::colour {

namespace {

constexpr int dominant_listing = 321;
constexpr int complementary_listing = 301;

constexpr float first_hue_bound = 3.653f;
constexpr double last_hue_bound = 22.7167512690355;
// The band whose opposite lies on the purple line, as this computation tests it.
constexpr float band_start = 493.884f;
constexpr float band_end = 569.672f;

// The wavelength of the hue-table row that holds h, cut to three decimals; nothing
// when h lies outside the table (a purple).
std::optional<double> truncated_hue_wavelength(data::DataStream& stream, double h, int listing) {
  const auto cubic = stream.search_hue(h, listing);
  if (!cubic) return std::nullopt;
  const double wavelength = stored_double(data::evaluate_cubic(*cubic, h));
  const double thousandths = stored_double(extended{wavelength} * 1000);
  return stored_double(extended{std::floor(thousandths)} / 1000);
}

}  // namespace

HueEqual hue_equal_wavelengths(data::DataStream& stream, float xc, float yc) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const float zc = stored_single(1 - extended{xc} - yc);
  const double x = xc;
  const double y = yc;
  const double z = zc;
  const double h = hue_parameter(x, y, z);

  const auto opposite_hue = [&] {
    const double y_from_z = stored_double(1 - extended{x} - z);
    const ChromaticityPoint opposite = reflected_point(x, y_from_z);
    return hue_parameter(opposite.x, opposite.y, opposite.z);
  };

  if (stored_single(h) < first_hue_bound || h > last_hue_bound) {
    // A purple has no dominant wavelength: it is named by its complementary one,
    // with the dominant side marked negative.
    const auto complementary = truncated_hue_wavelength(stream, opposite_hue(), dominant_listing);
    if (!complementary) return {nan, nan};
    return {-*complementary, *complementary};
  }

  const auto l1 = truncated_hue_wavelength(stream, h, dominant_listing);
  if (!l1) return {nan, nan};
  const float l1_single = stored_single(*l1);
  if (l1_single > band_start && l1_single < band_end) return {*l1, -*l1};

  // l1 can truncate onto a band edge while the opposite hue already lies beyond the
  // hue table, on the purple line: no spectral colour there either.
  const auto l2 = truncated_hue_wavelength(stream, opposite_hue(), complementary_listing);
  if (!l2) return {*l1, -*l1};
  return {*l1, *l2};
}

}  // namespace optcolour::colour
