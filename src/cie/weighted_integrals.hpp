#pragma once

#include <array>

#include "cie/illuminant_tables.hpp"
#include "colour/extended_tristimulus.hpp"

namespace optcolour::cie {

// The colour-matching functions weighted by an illuminant, S·x̄, S·ȳ, S·z̄, sampled at
// 1 nm and taken as linear between the samples, as the CIE's 1-nm summation takes
// them: every integral is exact in closed form (no quadrature), quadratic within a
// 1-nm step.
//   1931 under E: whole() -> 106.865…, 106.857, 106.892…
class WeightedIntegrals {
 public:
  WeightedIntegrals(const ObserverTable& observer, const SpectrumTable& illuminant);

  // The weighted functions at 360 + i nm.
  const colour::ExtendedTristimulus& sample(std::size_t i) const { return weighted_[i]; }

  // Each weighted function integrated from 360 nm up to the wavelength (0 at 360 nm and
  // below, the whole integral at 830 nm and above).
  colour::ExtendedTristimulus up_to(extended wavelength) const;

  const colour::ExtendedTristimulus& whole() const { return up_to_sample_.back(); }

 private:
  std::array<colour::ExtendedTristimulus, observer_sample_count> weighted_;
  // The integral from 360 nm up to each sample.
  std::array<colour::ExtendedTristimulus, observer_sample_count> up_to_sample_;
};

}  // namespace optcolour::cie
