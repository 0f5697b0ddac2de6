#include "classic/hue_equal.hpp"

#include <optional>

#include "classic/locus.hpp"
#include "classic/spectral_bounds.hpp"
#include "colour/truncation.hpp"

namespace optcolour::classic {

namespace {

// The wavelength of the hue-table row that holds h, cut to three decimals; nothing
// when h lies outside the table (a purple).
std::optional<double> truncated_hue_wavelength(const DataStream& stream, double h) {
  const auto cubic = stream.search_hue(h);
  if (!cubic) return std::nullopt;
  return colour::truncated_to_thousandths(stored_double(evaluate_cubic(*cubic, h)));
}

}  // namespace

colour::HueSides hue_sides(const DataStream& stream, float xc, float yc) {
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

  if (stored_single(h) < first_hue_bound_single || h > last_hue_bound) {
    return {std::nullopt, truncated_hue_wavelength(stream, opposite_hue())};
  }

  const auto l1 = truncated_hue_wavelength(stream, h);
  if (!l1) return {};
  const float l1_single = stored_single(*l1);
  if (l1_single > band_below_truncated && l1_single < band_above_truncated) return {l1, {}};

  // l1 can truncate onto a band edge while the opposite hue already lies beyond the
  // hue table, on the purple line: no spectral colour there either.
  return {l1, truncated_hue_wavelength(stream, opposite_hue())};
}

}  // namespace optcolour::classic
