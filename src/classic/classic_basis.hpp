#pragma once

#include <optional>
#include <vector>

#include "classic/data_stream.hpp"
#include "colour/basis.hpp"

namespace optcolour::classic {

// The classic calculator's basis: the embedded data stream, with every rule and quirk
// of the calculator that was published with it. Its white is the equal-energy white,
// which its tables are built for, on the scale of every basis (Y = 100: its pigments are
// percentages); the picture draws the published 5-nm locus.
// 600 -> pair 489.996, 600, middle X opt 48.01398, l1 558.706, l2 -558.706.
class ClassicBasis final : public colour::Basis {
 public:
  ClassicBasis();

  const colour::BasisFacts& facts() const override;
  colour::ExtendedTristimulus white() const override { return {100, 100, 100}; }
  const std::vector<colour::LocusSample>& spectral_locus() const override { return locus_; }
  std::optional<colour::Chromaticity> spectral_chromaticity(double wavelength) const override;

 protected:
  std::optional<float> compensative(float typed_nm) const override;
  PigmentPair middle_pair(float l, float lc) const override;
  PigmentPair end_pair(float typed_nm) const override;
  colour::HueSides hue_sides(float xc, float yc) const override;

 private:
  DataStream stream_;
  std::vector<colour::LocusSample> locus_;
};

}  // namespace optcolour::classic
