#pragma once

#include <array>
#include <optional>

#include "colour/extended_tristimulus.hpp"
#include "cie/observer_tables.hpp"

namespace optcolour::cie {

// The spectral locus of the CIE 1931 colour-matching functions as the chromaticity
// diagram shows it: the functions are linear between their 1-nm samples, so the locus
// is the chain of straight pieces between the samples' chromaticities, from 360 nm to
// 699 nm. From 699 nm on the functions keep one chromaticity (to the digits the CIE
// gives), so no longer wavelength is distinct; the purple line closes the chain.
inline constexpr int locus_last_nm = 699;

class ObserverLocus {
 public:
  // The locus as seen from the white point with these tristimulus values.
  explicit ObserverLocus(const colour::ExtendedTristimulus& white);

  // The colour-matching values of the spectral colour of a wavelength of 360 nm or
  // more; from 699 nm on those of 699 nm.
  colour::ExtendedTristimulus spectral_colour(extended wavelength) const;

  // The wavelength of the spectral colour that lies from the white point in the
  // direction dx, dy of the chromaticity diagram; nothing when that direction meets the
  // purple line (or is no direction).
  //   (0.337363 − 1/3, 0.658848 − 1/3) -> 554.99995 (555 nm's chromaticity to six places)
  std::optional<extended> wavelength_towards(extended dx, extended dy) const;

  // The wavelength of the spectral colour opposite the wavelength's own through the
  // white point; nothing when the purple line lies opposite.
  //   600 -> 489.9985; 520 -> nothing; 699 -> 493.8855; 360 -> 569.5884
  std::optional<extended> compensative(extended wavelength) const;

 private:
  colour::ExtendedTristimulus white_;
  static constexpr std::size_t sample_count = locus_last_nm - observer_first_nm + 1;
  // The direction of 360 nm from the white point, where the turns start.
  double start_angle_;
  // How far round the white point each sample lies, in radians from 360 nm; it grows
  // from 0 at 360 nm towards 699 nm, and the purple line takes the rest of the turn.
  std::array<double, sample_count> turn_;
};

}  // namespace optcolour::cie
