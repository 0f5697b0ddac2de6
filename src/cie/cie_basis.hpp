#pragma once

#include <optional>
#include <vector>

#include "cie/observer_integrals.hpp"
#include "cie/observer_locus.hpp"
#include "colour/basis.hpp"

namespace optcolour::cie {

// The calculator's colorimetry taken from the CIE 1931 colour-matching functions
// themselves (1-nm table, equal-energy white over 360–830 nm) instead of the classic
// tables: the same calculation, exact for those functions, in the classic value's
// precisions and truncations. X, Y, Z are in percent of the whole spectrum 360–830 nm,
// so a pigment and its complement add up to 100 in each channel.
// 600 -> pair 489.998, 600, middle X opt 45.0163, l1 556.275, l2 -556.275.
class CieBasis final : public colour::Basis {
 public:
  CieBasis();

  const colour::BasisFacts& facts() const override;
  colour::ExtendedTristimulus white() const override { return white_; }
  const std::vector<colour::LocusSample>& spectral_locus() const override { return locus_samples_; }

 protected:
  std::optional<float> compensative(float typed_nm) const override;
  PigmentPair middle_pair(float l, float lc) const override;
  PigmentPair end_pair(float typed_nm) const override;
  colour::HueSides hue_sides(float xc, float yc) const override;

 private:
  colour::ExtendedTristimulus white_;
  ObserverIntegrals integrals_;
  ObserverLocus locus_;
  std::vector<colour::LocusSample> locus_samples_;
};

}  // namespace optcolour::cie
