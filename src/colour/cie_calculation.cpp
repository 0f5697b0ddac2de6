#include "colour/cie_calculation.hpp"

#include <limits>

#include "colour/chromaticity.hpp"
#include "colour/truncation.hpp"

namespace optcolour::colour {

namespace {

// A share of a channel's whole integral in percent, and the rest of it.
struct PercentAndRest {
  Tristimulus percent;
  Tristimulus rest;
};
PercentAndRest percent_and_rest(const ExtendedTristimulus& share) {
  const extended X = 100 * share.X;
  const extended Y = 100 * share.Y;
  const extended Z = 100 * share.Z;
  return {{stored_single(X), stored_single(Y), stored_single(Z)},
          {stored_single(100 - X), stored_single(100 - Y), stored_single(100 - Z)}};
}

std::optional<double> truncated(std::optional<extended> wavelength) {
  if (!wavelength) return std::nullopt;
  return truncated_to_thousandths(stored_double(*wavelength));
}

// The dominant wavelength l1 and the complementary l2 of a chromaticity, seen from the
// white point; l2 = -l1 where the purple line lies opposite, and a purple is named by
// its complementary wavelength with the dominant side marked negative.
HueEqual hue_equal(const ObserverLocus& locus, float xc, float yc) {
  // Three times the chromaticity minus the white point's, exact.
  const extended dx = 3 * extended{xc} - 1;
  const extended dy = 3 * extended{yc} - 1;
  const auto l1 = truncated(locus.wavelength_towards(dx, dy));
  const auto l2 = truncated(locus.wavelength_towards(-dx, -dy));
  if (l1 && l2) return {*l1, *l2};
  if (l1) return {*l1, -*l1};
  if (l2) return {-*l2, *l2};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {nan, nan};
}

Pigment pigment_of(const ObserverLocus& locus, const Tristimulus& tristimulus) {
  Pigment pigment{};
  pigment.tristimulus = tristimulus;
  pigment.chromaticity = chromaticity(tristimulus);
  pigment.colour_moment = colour_moment(tristimulus);
  pigment.hue_equal = hue_equal(locus, pigment.chromaticity.x, pigment.chromaticity.y);
  return pigment;
}

}  // namespace

std::optional<Calculation> calculate(const CieColorimetry& cie, float input_wavelength) {
  if (!(input_wavelength >= data::observer_first_nm)) return std::nullopt;

  Calculation calculation{};
  calculation.input = input_wavelength;
  const auto compensative = cie.locus.compensative(input_wavelength);
  if (compensative) {
    const float found = truncated_to_thousandths(stored_single(*compensative));
    calculation.branch = Branch::pair;
    calculation.l = found > input_wavelength ? input_wavelength : found;
    calculation.lc = found > input_wavelength ? found : input_wavelength;
    const ExtendedTristimulus at_l = cie.integrals.share_up_to(calculation.l);
    const ExtendedTristimulus at_lc = cie.integrals.share_up_to(calculation.lc);
    const PercentAndRest middle =
        percent_and_rest({at_lc.X - at_l.X, at_lc.Y - at_l.Y, at_lc.Z - at_l.Z});
    calculation.first = pigment_of(cie.locus, middle.percent);
    calculation.second = pigment_of(cie.locus, middle.rest);
  } else {
    const PercentAndRest short_end =
        percent_and_rest(cie.integrals.share_up_to(input_wavelength));
    calculation.branch = Branch::end_pigments;
    calculation.l = input_wavelength;
    calculation.lc = input_wavelength;
    calculation.first = pigment_of(cie.locus, short_end.percent);
    calculation.second = pigment_of(cie.locus, short_end.rest);
  }
  return calculation;
}

}  // namespace optcolour::colour
