/*
 * Supplies the parts of Basis that every basis shares. calculate() checks the typed wavelength,
 * asks the derived basis for a compensative wavelength, then takes middle_pair or end_pair
 * accordingly and turns each tristimulus into a pigment through the derived chromaticity and hue
 * hooks. The white point and spectrum_solid's refusal text for a basis without a solid are also
 * derived here.
 */
#include "colour/basis.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace optcolour::colour {

// A missing side is mirrored with the opposite sign: only a dominant 580 gives {580, -580}; with
// neither side both are NaN.
HueEqual hue_equal_of(const HueSides& sides) {
  const auto& [dominant, complementary] = sides;
  if (dominant && complementary) return {*dominant, *complementary};
  if (dominant) return {*dominant, -*dominant};
  if (complementary) return {-*complementary, *complementary};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {nan, nan};
}

Chromaticity Basis::white_point() const {
  const ExtendedTristimulus w = white();
  // The sum and both divisions stay in extended precision; only the two quotients are narrowed to
  // double.
  const extended S = w.X + w.Y + w.Z;
  return {static_cast<double>(w.X / S), static_cast<double>(w.Y / S)};
}

Pigment Basis::pigment_of(const Tristimulus& tristimulus) const {
  Pigment pigment{};
  pigment.tristimulus = tristimulus;
  pigment.chromaticity = chromaticity(tristimulus);
  pigment.colour_moment = colour_moment(tristimulus, white());
  pigment.hue_equal = hue_equal_of(hue_sides(pigment.chromaticity.x, pigment.chromaticity.y));
  return pigment;
}

std::optional<Calculation> Basis::calculate(float typed_nm) const {
  // An infinite wavelength is none either: a correction such as l + 1D308 becomes one
  // once stored in single precision, and its results would be shown with an Inf.
  if (!(typed_nm >= facts().shortest_typed_nm) || std::isinf(typed_nm)) return std::nullopt;

  Calculation calculation{};
  calculation.input = typed_nm;
  PigmentPair pigments;
  if (const auto found = compensative(typed_nm)) {
    calculation.branch = Branch::pair;
    // Orders the pair so that l ≤ lc: typed 600 with a compensative 490 gives l = 490 and lc =
    // 600.
    calculation.l = *found > typed_nm ? typed_nm : *found;
    calculation.lc = *found > typed_nm ? *found : typed_nm;
    pigments = middle_pair(calculation.l, calculation.lc);
  } else {
    // Without a compensative wavelength, l and lc are both the typed wavelength, and the end
    // pigments come from it alone.
    calculation.branch = Branch::end_pigments;
    calculation.l = typed_nm;
    calculation.lc = typed_nm;
    pigments = end_pair(typed_nm);
  }
  calculation.first = pigment_of(pigments.first);
  calculation.second = pigment_of(pigments.second);
  calculation.lookup_failures = std::move(pigments.failures);
  return calculation;
}

std::variant<const ObjectColourSolid*, std::string> spectrum_solid(const Basis& basis) {
  // A null object_colours() means the basis has nothing to integrate, which produces the refusal
  // text instead.
  if (const ObjectColourSolid* solid = basis.object_colours()) return solid;
  return "the " + std::string(basis.facts().table_name) + " basis has no spectrum to integrate; choose a CIE basis";
}

}  // namespace optcolour::colour
