#pragma once

#include <array>

#include "colour/extended_tristimulus.hpp"
#include "cie/observer_tables.hpp"

namespace optcolour::cie {

// Integrals of the CIE 1931 colour-matching functions, taken as linear between their
// 1-nm samples, so every integral is exact in closed form (no quadrature). The whole
// integral, 360 to 830 nm, is the equal-energy white, the 100 % of each channel.
//   share_up_to(600) -> 0.6157465, 0.8257063, 0.9999081
class ObserverIntegrals {
 public:
  ObserverIntegrals();

  // Each channel from 360 nm up to the wavelength, as a share of its whole integral
  // (0 at 360 nm and below, 1 at 830 nm and above).
  colour::ExtendedTristimulus share_up_to(extended wavelength) const;

 private:
  // The integral from 360 nm up to each sample.
  std::array<colour::ExtendedTristimulus, observer_sample_count> up_to_sample_;
  colour::ExtendedTristimulus whole_;
};

}  // namespace optcolour::cie
