/*
 * Weights each colour-matching sample by the illuminant and keeps running trapezoid sums, so that
 * up_to can answer any wavelength by adding the exact area of the partial straight piece to the
 * sum up to the sample below. Both vectors have one entry per spectrum sample, and the observer
 * must hold at least as many values as the spectrum. up_to_sample_ starts at zero, and each later
 * entry adds one 1-nm trapezoid.
 */
#include "weighted_integrals.hpp"

#include <cmath>
#include <cstddef>

namespace optcolour::test {

WeightedIntegrals::WeightedIntegrals(const cie::ObserverSamples& observer, std::span<const double> spectrum)
    : first_nm_(observer.first_nm), weighted_(spectrum.size()), up_to_sample_(spectrum.size()) {
  for (std::size_t i = 0; i < weighted_.size(); ++i) {
    const extended S = spectrum[i];
    const cie::ColourMatching& m = observer.values[i];
    weighted_[i] = {S * m.x_bar, S * m.y_bar, S * m.z_bar};
  }
  colour::ExtendedTristimulus total{0, 0, 0};
  up_to_sample_[0] = total;
  for (std::size_t i = 1; i < up_to_sample_.size(); ++i) {
    const colour::ExtendedTristimulus& a = weighted_[i - 1];
    const colour::ExtendedTristimulus& b = weighted_[i];
    // Each 1-nm step adds the mean of its two ends. For example, samples of 2 and 4 add 3 to the
    // running total.
    total.X += (a.X + b.X) / 2;
    total.Y += (a.Y + b.Y) / 2;
    total.Z += (a.Z + b.Z) / 2;
    up_to_sample_[i] = total;
  }
}

WeightedIntegrals::WeightedIntegrals(const cie::CieBasis& basis)
    : WeightedIntegrals(basis.observer().samples, basis.spectrum()) {}

colour::ExtendedTristimulus WeightedIntegrals::up_to(extended wavelength) const {
  const extended last_nm = first_nm_ + static_cast<extended>(weighted_.size() - 1);
  // The negated test also sends a NaN wavelength to zero, not only those at or below the first
  // sample.
  if (!(wavelength > first_nm_)) return {0, 0, 0};
  if (wavelength >= last_nm) return whole();
  const extended offset = wavelength - first_nm_;
  const std::size_t i = whole_part(offset);
  const extended u = offset - static_cast<extended>(i);
  const colour::ExtendedTristimulus& a = weighted_[i];
  const colour::ExtendedTristimulus& b = weighted_[i + 1];
  // The area under the straight piece from sample i up to the fraction u of the step.
  const auto part = [u](extended at_start, extended at_end, extended before) {
    // The integral of a + t·(b − a) over t from 0 to u. For example, a = 2, b = 4 and u = 0.5 give
    // 1 + 0.25 = 1.25, while u = 1 gives (a + b)/2, the same trapezoid the constructor summed.
    return before + u * at_start + u * u / 2 * (at_end - at_start);
  };
  const colour::ExtendedTristimulus& before = up_to_sample_[i];
  return {part(a.X, b.X, before.X), part(a.Y, b.Y, before.Y), part(a.Z, b.Z, before.Z)};
}

}  // namespace optcolour::test
