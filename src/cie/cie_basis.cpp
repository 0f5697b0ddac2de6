#include "cie/cie_basis.hpp"

#include "cie/observer_tables.hpp"
#include "colour/truncation.hpp"

namespace optcolour::cie {

namespace {

constexpr colour::BasisFacts cie_facts{
    "CIE 1931 colour-matching functions (--cie)",
    "dedazovo-cie.dat",
    observer_first_nm,
    // No compensative wavelength between 493.88548 and 569.58844 nm.
    {"360", "493.8", "569.6", "830"},
    "360",
    "830",
    "the functions' 1-nm points",
};

// A share of a channel's whole integral in percent, and the rest of it.
colour::Tristimulus percent(const colour::ExtendedTristimulus& share) {
  return {stored_single(100 * share.X), stored_single(100 * share.Y), stored_single(100 * share.Z)};
}
colour::Tristimulus rest(const colour::ExtendedTristimulus& share) {
  return {stored_single(100 - 100 * share.X), stored_single(100 - 100 * share.Y),
          stored_single(100 - 100 * share.Z)};
}

std::optional<double> truncated(std::optional<extended> wavelength) {
  if (!wavelength) return std::nullopt;
  return colour::truncated_to_thousandths(stored_double(*wavelength));
}

// The drawn locus: the 1-nm samples' chromaticities up to the last distinct one.
std::vector<colour::LocusSample> locus_samples() {
  std::vector<colour::LocusSample> samples;
  for (int nm = observer_first_nm; nm <= locus_last_nm; ++nm) {
    const ColourMatching& m =
        cie1931_2deg_observer[static_cast<std::size_t>(nm - observer_first_nm)];
    const extended S = extended{m.x_bar} + m.y_bar + m.z_bar;
    samples.push_back({static_cast<double>(nm),
                       {static_cast<double>(m.x_bar / S), static_cast<double>(m.y_bar / S)}});
  }
  return samples;
}

}  // namespace

CieBasis::CieBasis() : white_{1, 1, 1}, locus_(white_), locus_samples_(locus_samples()) {}

const colour::BasisFacts& CieBasis::facts() const { return cie_facts; }

std::optional<float> CieBasis::compensative(float typed_nm) const {
  const auto found = locus_.compensative(typed_nm);
  if (!found) return std::nullopt;
  return colour::truncated_to_thousandths(stored_single(*found));
}

colour::Basis::PigmentPair CieBasis::middle_pair(float l, float lc) const {
  const colour::ExtendedTristimulus at_l = integrals_.share_up_to(l);
  const colour::ExtendedTristimulus at_lc = integrals_.share_up_to(lc);
  const colour::ExtendedTristimulus middle{at_lc.X - at_l.X, at_lc.Y - at_l.Y, at_lc.Z - at_l.Z};
  return {percent(middle), rest(middle), {}};
}

colour::Basis::PigmentPair CieBasis::end_pair(float typed_nm) const {
  const colour::ExtendedTristimulus short_end = integrals_.share_up_to(typed_nm);
  return {percent(short_end), rest(short_end), {}};
}

colour::HueSides CieBasis::hue_sides(float xc, float yc) const {
  // The chromaticity minus the white point's, times the white's sum: exact.
  const extended Sw = white_.X + white_.Y + white_.Z;
  const extended dx = extended{xc} * Sw - white_.X;
  const extended dy = extended{yc} * Sw - white_.Y;
  return {truncated(locus_.wavelength_towards(dx, dy)),
          truncated(locus_.wavelength_towards(-dx, -dy))};
}

}  // namespace optcolour::cie
