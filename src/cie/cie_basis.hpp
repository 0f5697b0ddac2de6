#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cie/illuminant.hpp"
#include "cie/observer.hpp"
#include "cie/observer_locus.hpp"
#include "colour/basis.hpp"
#include "colour/object_colour_solid.hpp"

namespace optcolour::cie {

// The calculator's colorimetry taken from the CIE colour-matching functions of an
// observer under an illuminant, built once per run; every query is const. Everything
// is integrated by one object, the object-colour solid of the weighted functions (linear
// between their 1-nm samples on the observer's own grid, so every value is exact for
// them): the pigments, the white, CIELAB, the limits and inside.
// X, Y, Z follow the CIE: k·∫S·R·x̄ with k = 100/∫S·ȳ, so the white (the perfect
// reflector) has Y = 100 and a pigment and its complement add up to the white.
// 1931 2°, E: 600 -> pair 489.998, 600; 1931 2°, D65: the white point 0.31272, 0.32903.
class CieBasis final : public colour::Basis {
 public:
  // The basis, or what is wrong with the illuminant for it (a white point that leaves
  // no band of compensative wavelengths).
  static std::variant<std::unique_ptr<const CieBasis>, std::string> make(const Observer& observer,
                                                                         const Illuminant& illuminant);

  const colour::BasisFacts& facts() const override { return facts_; }
  colour::ExtendedTristimulus white() const override { return solid_.white(); }
  const std::vector<colour::LocusSample>& spectral_locus() const override { return locus_samples_; }
  std::optional<colour::Chromaticity> spectral_chromaticity(double wavelength) const override;
  const colour::ObjectColourSolid* object_colours() const override { return &solid_; }

  const Observer& observer() const { return observer_; }
  // The illuminant at every wavelength of the observer's grid.
  const std::vector<double>& spectrum() const { return spectrum_; }
  const ObserverLocus& locus() const { return locus_; }

 protected:
  std::optional<float> compensative(float typed_nm) const override;
  PigmentPair middle_pair(float l, float lc) const override;
  PigmentPair end_pair(float typed_nm) const override;
  colour::HueSides hue_sides(float xc, float yc) const override;

 private:
  CieBasis(const Observer& observer, const Illuminant& illuminant);

  // The pigment reflecting what the integrated share holds, and its complement.
  PigmentPair pigments_of(const colour::ExtendedTristimulus& reflected) const;

  const Observer& observer_;
  std::vector<double> spectrum_;
  colour::ObjectColourSolid solid_;
  ObserverLocus locus_;
  std::vector<colour::LocusSample> locus_samples_;
  std::string name_;
  std::string table_name_;
  std::string white_label_;
  std::string white_legend_;
  std::string white_phrase_;
  std::string results_file_name_;
  std::string band_edges_[4];
  std::string spectrum_ends_[2];
  colour::BasisFacts facts_;
};

}  // namespace optcolour::cie
