#include "cie/cie_basis.hpp"

#include <charconv>
#include <cstdio>
#include <cmath>

#include "cie/observer_tables.hpp"
#include "cie/white_check.hpp"
#include "colour/truncation.hpp"

namespace optcolour::cie {

namespace {

const ObserverTable& table_of(StandardObserver observer) {
  return observer == StandardObserver::cie1964_10deg ? cie1964_10deg_observer : cie1931_2deg_observer;
}

std::optional<double> truncated(std::optional<extended> wavelength) {
  if (!wavelength) return std::nullopt;
  return colour::truncated_to_thousandths(stored_double(*wavelength));
}

// The drawn locus: the chain's 1-nm samples' chromaticities.
std::vector<colour::LocusSample> locus_samples(const ObserverTable& observer, int last_nm) {
  std::vector<colour::LocusSample> samples;
  for (int nm = observer_first_nm; nm <= last_nm; ++nm) {
    const ColourMatching& m = observer[static_cast<std::size_t>(nm - observer_first_nm)];
    const extended S = extended{m.x_bar} + m.y_bar + m.z_bar;
    samples.push_back({static_cast<double>(nm),
                       {static_cast<double>(m.x_bar / S), static_cast<double>(m.y_bar / S)}});
  }
  return samples;
}

// The weighted functions at every sample, in order.
std::vector<colour::ExtendedTristimulus> weighted_samples(const WeightedIntegrals& integrals) {
  std::vector<colour::ExtendedTristimulus> samples;
  for (std::size_t i = 0; i < observer_sample_count; ++i) samples.push_back(integrals.sample(i));
  return samples;
}

// A band edge for the dialogue's header, cut to one decimal towards the inside of its
// band, so every wavelength the header names has a compensative wavelength.
std::string one_decimal(extended nm, bool round_up) {
  const extended tenths = round_up ? std::ceil(nm * 10) : std::floor(nm * 10);
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(tenths / 10),
                                 std::chars_format::fixed, 1);
  return std::string(text, end.ptr);
}

}  // namespace

std::string observer_name(StandardObserver observer) {
  return observer == StandardObserver::cie1964_10deg ? "CIE 1964 10°" : "CIE 1931 2°";
}

std::variant<std::unique_ptr<const CieBasis>, std::string> CieBasis::make(StandardObserver observer,
                                                                          const Illuminant& illuminant) {
  std::unique_ptr<CieBasis> basis(new CieBasis(observer, illuminant));
  if (basis->white_.Y > 0) {
    const auto problem = degenerate_white(weighted_samples(basis->integrals_), basis->white_, basis->locus_samples_);
    if (problem) return illuminant.name + ": " + std::string(*problem);
  }
  // The short edge of the band without a compensative wavelength lies opposite the
  // chain's long end, the long edge opposite 360 nm.
  const auto short_edge = basis->locus_.compensative(basis->locus_.last_nm());
  const auto long_edge = basis->locus_.compensative(observer_first_nm);
  if (!(basis->white_.Y > 0) || !short_edge || !long_edge) {
    return "the white point of " + illuminant.name + " leaves no compensative wavelengths";
  }
  basis->band_edges_[0] = std::to_string(observer_first_nm);
  basis->band_edges_[1] = one_decimal(*short_edge, false);
  basis->band_edges_[2] = one_decimal(*long_edge, true);
  basis->band_edges_[3] = std::to_string(observer_last_nm);
  for (int i = 0; i < 4; ++i) basis->facts_.band_edges_nm[i] = basis->band_edges_[i];
  return std::unique_ptr<const CieBasis>(std::move(basis));
}

CieBasis::CieBasis(StandardObserver observer, const Illuminant& illuminant)
    : integrals_(table_of(observer), illuminant.spectrum),
      k_(100 / integrals_.whole().Y),
      white_{k_ * integrals_.whole().X, k_ * integrals_.whole().Y, k_ * integrals_.whole().Z},
      locus_(table_of(observer), white_),
      locus_samples_(locus_samples(table_of(observer), locus_.last_nm())),
      object_colours_(weighted_samples(integrals_), observer_first_nm),
      name_(observer_name(observer) + ", " + illuminant.name),
      table_name_(observer_name(observer) + "/" + illuminant.name),
      diagram_(observer == StandardObserver::cie1964_10deg ? "CIE 1964 x10 y10" : "CIE 1931 xy"),
      observer_(observer == StandardObserver::cie1964_10deg ? "10\u00b0 observer" : "2\u00b0 observer"),
      white_label_(illuminant.name.starts_with("file ") ? illuminant.name.substr(5) : illuminant.name),
      white_phrase_(illuminant.name + " white") {
  const colour::Chromaticity point = white_point();
  char legend[160];
  std::snprintf(legend, sizeof legend, "%s: white point, x = %.5f, y = %.5f", white_label_.c_str(),
                point.x, point.y);
  white_legend_ = legend;
  facts_.name = name_;
  facts_.table_name = table_name_;
  facts_.results_file_name = "dedazovo-cie.dat";
  facts_.shortest_typed_nm = observer_first_nm;
  facts_.spectrum_first_nm = "360";
  facts_.spectrum_last_nm = "830";
  facts_.locus_source = "the functions' 1-nm points";
  facts_.diagram = diagram_;
  facts_.observer = observer_;
  facts_.white_label = white_label_;
  facts_.white_legend = white_legend_;
  facts_.white_phrase = white_phrase_;
  facts_.note_name = name_;
}

// On the chain's straight pieces, but not at an even pace along them: the functions,
// not their chromaticities, are linear between the samples.
std::optional<colour::Chromaticity> CieBasis::spectral_chromaticity(double wavelength) const {
  if (!(wavelength >= observer_first_nm)) return std::nullopt;
  const colour::ExtendedTristimulus c = locus_.spectral_colour(wavelength);
  const extended S = c.X + c.Y + c.Z;
  return colour::Chromaticity{static_cast<double>(c.X / S), static_cast<double>(c.Y / S)};
}

std::optional<float> CieBasis::compensative(float typed_nm) const {
  const auto found = locus_.compensative(typed_nm);
  if (!found) return std::nullopt;
  return colour::truncated_to_thousandths(stored_single(*found));
}

colour::Basis::PigmentPair CieBasis::pigments_of(const colour::ExtendedTristimulus& reflected) const {
  const colour::ExtendedTristimulus& whole = integrals_.whole();
  return {{stored_single(k_ * reflected.X), stored_single(k_ * reflected.Y), stored_single(k_ * reflected.Z)},
          {stored_single(k_ * (whole.X - reflected.X)), stored_single(k_ * (whole.Y - reflected.Y)),
           stored_single(k_ * (whole.Z - reflected.Z))},
          {}};
}

colour::Basis::PigmentPair CieBasis::middle_pair(float l, float lc) const {
  const colour::ExtendedTristimulus at_l = integrals_.up_to(l);
  const colour::ExtendedTristimulus at_lc = integrals_.up_to(lc);
  return pigments_of({at_lc.X - at_l.X, at_lc.Y - at_l.Y, at_lc.Z - at_l.Z});
}

colour::Basis::PigmentPair CieBasis::end_pair(float typed_nm) const {
  return pigments_of(integrals_.up_to(typed_nm));
}

colour::HueSides CieBasis::hue_sides(float xc, float yc) const {
  // The chromaticity minus the white point's, times the white's sum.
  const extended Sw = white_.X + white_.Y + white_.Z;
  const extended dx = extended{xc} * Sw - white_.X;
  const extended dy = extended{yc} * Sw - white_.Y;
  return {truncated(locus_.wavelength_towards(dx, dy)), truncated(locus_.wavelength_towards(-dx, -dy))};
}

}  // namespace optcolour::cie
