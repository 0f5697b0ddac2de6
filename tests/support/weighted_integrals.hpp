#pragma once

#include <span>
#include <vector>

#include "cie/cie_basis.hpp"
#include "cie/observer.hpp"
#include "colour/extended_tristimulus.hpp"

namespace optcolour::test {

// A second integrator of a CIE basis, for the tests: the colour-matching functions
// weighted by the illuminant, S·x̄, S·ȳ, S·z̄, summed unscaled as the CIE's 1-nm summation
// sums them (linear between the samples, every integral exact in closed form), k left to
// the caller. The basis integrates everything with its object-colour solid instead,
// scaled once; the two must agree.
//   1931 under E: whole() -> 106.865…, 106.857, 106.892…
class WeightedIntegrals {
 public:
  WeightedIntegrals(const cie::ObserverSamples& observer, std::span<const double> spectrum);
  // The basis's own observer and illuminant.
  explicit WeightedIntegrals(const cie::CieBasis& basis);

  // The weighted functions at first_nm + i.
  const colour::ExtendedTristimulus& sample(std::size_t i) const { return weighted_[i]; }

  // Each weighted function integrated from the first wavelength up to the wavelength (0
  // there and below, the whole integral at the last and above).
  colour::ExtendedTristimulus up_to(extended wavelength) const;

  const colour::ExtendedTristimulus& whole() const { return up_to_sample_.back(); }

 private:
  int first_nm_;
  std::vector<colour::ExtendedTristimulus> weighted_;
  // The integral from the first wavelength up to each sample.
  std::vector<colour::ExtendedTristimulus> up_to_sample_;
};

}  // namespace optcolour::test
