#pragma once

#include <optional>
#include <vector>

#include "colour/basis.hpp"

namespace optcolour::plot {

// A basis of the smallest kind the picture can draw: a locus of three points,
// 400 nm (0.17, 0.01), 520 nm (0.07, 0.83) and 700 nm (0.73, 0.27), and a white that is
// not the equal-energy one, 0.9, 1, 1.3 (x = 0.9 / 3.2 = 0.28125, y = 1 / 3.2 = 0.3125).
// No wavelength has a compensative one, so every input gives end pigments: the white
// itself and a fifth of it, on the pigments' scale where the white is 100 times its
// tristimulus values; every pigment's dominant wavelength is 520 nm.
class ThreePointBasis final : public colour::Basis {
 public:
  const colour::BasisFacts& facts() const override {
    static constexpr colour::BasisFacts three_point_facts{
        "three-point basis", "three-point", "three-point.dat", 400.0f, {"400", "400", "700", "700"},
        "400", "700", "three test points", "test xy", "test observer", "E", "E: the test white",
        "test white", "three-point basis"};
    return three_point_facts;
  }
  colour::ExtendedTristimulus white() const override { return {0.9L, 1.0L, 1.3L}; }
  const std::vector<colour::LocusSample>& spectral_locus() const override { return locus_; }

 protected:
  std::optional<float> compensative(float) const override { return std::nullopt; }
  PigmentPair middle_pair(float, float) const override { return {}; }
  PigmentPair end_pair(float) const override { return {{90, 100, 130}, {18, 20, 26}, {}}; }
  colour::HueSides hue_sides(float, float) const override { return {520.0, std::nullopt}; }

 private:
  std::vector<colour::LocusSample> locus_{
      {400, {0.17, 0.01}}, {520, {0.07, 0.83}}, {700, {0.73, 0.27}}};
};

}  // namespace optcolour::plot
