/*
 * Adapts the classic data stream to the colour::Basis interface. The constructor converts the
 * published 5-nm points into locus samples once, and spectral_locus hands out that stored vector.
 * Every calculation override passes the member stream_ to the matching free function in the
 * classic namespace and repacks its result into the basis's own types, moving any failure list
 * rather than copying it. The facts returned are one constant table, so every call gives the same
 * object. spectral_chromaticity turns the locus tables' x and z into an x, y point.
 */
#include "classic/classic_basis.hpp"

#include <utility>

#include "classic/compensative_wavelength.hpp"
#include "classic/hue_equal.hpp"
#include "classic/locus.hpp"
#include "classic/optimal_pigments.hpp"
#include "classic/published_locus.hpp"

namespace optcolour::classic {

namespace {

constexpr colour::BasisFacts classic_facts{
    .name = "classic built-in tables",
    .table_name = "classic",
    .results_file_name = "dedazovo.dat",
    .shortest_typed_nm = 380.0f,
    // No compensative wavelength from 493.885 to 569.671 nm.
    .band_edges_nm = {"380", "493.8", "569.6", "760"},
    .spectrum_first_nm = "380",
    .spectrum_last_nm = "770",
    .locus_source = "published 5-nm points",
    .diagram = "CIE 1931 xy",
    .observer = "2\u00b0 observer",
    .white_label = "E",
    .white_legend = "E: equal-energy white, x = y = 1/3",
    .white_phrase = "equal-energy white",
    .note_name = "",
};

// Each published point keeps its x and y as they are; only the integer wavelength is widened to
// double.
std::vector<colour::LocusSample> published_samples() {
  std::vector<colour::LocusSample> samples;
  for (const LocusXY& point : published_locus()) {
    samples.push_back({static_cast<double>(point.wavelength), {point.x, point.y}});
  }
  return samples;
}

}  // namespace

ClassicBasis::ClassicBasis() : locus_(published_samples()) {}

const colour::BasisFacts& ClassicBasis::facts() const { return classic_facts; }

// The locus-x and locus-z pieces the compensative wavelength is found from, and from
// 700 nm on the point the calculation takes for all of them.
std::optional<colour::Chromaticity> ClassicBasis::spectral_chromaticity(double wavelength) const {
  // The wavelength is narrowed to float so it is compared just as the tables' single-precision
  // bounds are.
  const auto typed = static_cast<float>(wavelength);
  // At 700 nm and above every wavelength gets the end point, with z = 0, so y = 1 − 0.7347.
  if (typed >= locus_end_nm) return colour::Chromaticity{locus_end_x, stored_double(1 - extended{locus_end_x})};
  const auto point = locus_chromaticity(stream_, typed);
  // Nothing where no table row holds the wavelength, such as below 380 nm or inside the 495–565 nm
  // gap.
  if (!point) return std::nullopt;
  // y is formed as 1 − x − z in extended precision and only then rounded to double.
  return colour::Chromaticity{point->x, stored_double(1 - extended{point->x} - point->z)};
}

std::optional<float> ClassicBasis::compensative(float typed_nm) const {
  return compensative_wavelength(stream_, typed_nm);
}

colour::Basis::PigmentPair ClassicBasis::middle_pair(float l, float lc) const {
  MiddlePair pair = classic::middle_pair(stream_, l, lc);
  return {pair.middle, pair.middle_gap, std::move(pair.failures)};
}

colour::Basis::PigmentPair ClassicBasis::end_pair(float typed_nm) const {
  EndPair pair = classic::end_pair(stream_, typed_nm);
  return {pair.short_end, pair.long_end, std::move(pair.failures)};
}

colour::HueSides ClassicBasis::hue_sides(float xc, float yc) const {
  return classic::hue_sides(stream_, xc, yc);
}

}  // namespace optcolour::classic
