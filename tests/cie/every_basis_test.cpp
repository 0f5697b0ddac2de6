#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cie/built_in_basis.hpp"

namespace optcolour::cie {
namespace {

using namespace colour;

// Every basis the calculator builds in: both observers under every built-in illuminant,
// and a daylight of a correlated colour temperature. Built once for all the tests.
const std::vector<std::unique_ptr<const CieBasis>>& every_basis() {
  static const auto bases = [] {
    constexpr std::string_view illuminants[] = {"E",  "A",  "B",  "C",  "D50", "D55", "D65",
                                                "D93", "F1", "F2", "F3", "F4", "F5",  "F6",
                                                "F7", "F8", "F9", "F10", "F11", "F12", "D5000K"};
    std::vector<std::unique_ptr<const CieBasis>> built;
    for (const StandardObserver observer : {StandardObserver::cie1931_2deg, StandardObserver::cie1964_10deg}) {
      for (const std::string_view illuminant : illuminants) built.push_back(built_in_basis(observer, illuminant));
    }
    return built;
  }();
  return bases;
}

std::string name_of(const CieBasis& basis) { return std::string(basis.facts().table_name); }

// Wavelengths along the locus's chain every step from 360 nm, and its last one.
std::vector<extended> along_the_chain(const ObserverLocus& locus, extended step) {
  std::vector<extended> wavelengths;
  for (extended nm = observer_first_nm; nm < locus.last_nm(); nm += step) wavelengths.push_back(nm);
  wavelengths.push_back(locus.last_nm());
  return wavelengths;
}

// Half a unit in the last place of a stored single: how far the store may have moved it.
double half_ulp(float stored) {
  const float magnitude = std::abs(stored);
  return (static_cast<double>(std::nextafter(magnitude, std::numeric_limits<float>::infinity())) - magnitude) / 2;
}

// A pigment and its complement share the spectrum between them: together they are the
// white, to the rounding of the two values when each was stored in single precision.
TEST(EveryBasis, PigmentAndComplementAddUpToTheWhite) {
  for (const auto& basis : every_basis()) {
    SCOPED_TRACE(name_of(*basis));
    const ExtendedTristimulus white = basis->white();
    for (float input = 360.0f; input <= 840.0f; input += 2.9f) {
      SCOPED_TRACE(input);
      const auto calculation = basis->calculate(input);
      ASSERT_TRUE(calculation.has_value());
      const Tristimulus& a = calculation->first.tristimulus;
      const Tristimulus& b = calculation->second.tristimulus;
      const struct {
        float a, b;
        extended white;
      } channels[] = {{a.X, b.X, white.X}, {a.Y, b.Y, white.Y}, {a.Z, b.Z, white.Z}};
      for (const auto& channel : channels) {
        EXPECT_LE(std::abs(static_cast<double>(channel.a) + channel.b - static_cast<double>(channel.white)),
                  half_ulp(channel.a) + half_ulp(channel.b));
      }
    }
    if (HasFailure()) return;
  }
}

// The other wavelength of the pair of a typed one, if it has a pair.
std::optional<float> other_of(const CieBasis& basis, float typed) {
  const auto calculation = basis.calculate(typed);
  if (!calculation || calculation->branch != Branch::pair) return std::nullopt;
  return calculation->l == typed ? calculation->lc : calculation->l;
}

// The compensative wavelength of the compensative wavelength is the wavelength again.
// On the locus itself exactly so. Through the calculation, which cuts the compensative
// wavelength c of a typed t to thousandths with each step stored in single precision,
// c lies within 0.0011 nm of the cut c' (a thousandth, and the 3e-5 nm to which single
// precision holds a wavelength near 800 nm); as the compensative wavelength grows with
// the wavelength, t lies between what the calculation gives back for c' − 0.0011 and
// for c' + 0.0011 (plus the thousandth it cuts off), to that single precision.
TEST(EveryBasis, CompensativeOfTheCompensativeIsTheInput) {
  constexpr double stored = 1e-4;
  constexpr float cut_off = 0.0011f;
  for (const auto& basis : every_basis()) {
    SCOPED_TRACE(name_of(*basis));
    const ObserverLocus& locus = basis->locus();
    for (const extended nm : along_the_chain(locus, 0.37L)) {
      const auto opposite = locus.compensative(nm);
      if (!opposite) continue;
      SCOPED_TRACE(static_cast<double>(nm));
      const auto back = locus.compensative(*opposite);
      ASSERT_TRUE(back.has_value());
      EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(nm), stored);
    }
    for (float typed = 360.0f; typed <= static_cast<float>(locus.last_nm()); typed += 0.53f) {
      const auto cut = other_of(*basis, typed);
      if (!cut) continue;
      SCOPED_TRACE(typed);
      // Beyond the edge of the compensative's band a side has no pair, and no bound.
      if (const auto below = other_of(*basis, *cut - cut_off)) {
        EXPECT_LE(*below, typed + stored) << *cut;
      }
      if (const auto above = other_of(*basis, *cut + cut_off)) {
        EXPECT_GT(*above + 0.001 + stored, typed) << *cut;
      }
    }
    if (HasFailure()) return;
  }
}

// Seen from the white point, a spectral colour lies towards its own wavelength, on the
// 1-nm samples and between them, along the whole locus.
TEST(EveryBasis, DominantWavelengthOfASpectralColourIsItsOwn) {
  for (const auto& basis : every_basis()) {
    SCOPED_TRACE(name_of(*basis));
    const ObserverLocus& locus = basis->locus();
    const Chromaticity white = basis->white_point();
    for (const extended nm : along_the_chain(locus, 0.41L)) {
      SCOPED_TRACE(static_cast<double>(nm));
      const ExtendedTristimulus colour = locus.spectral_colour(nm);
      const extended S = colour.X + colour.Y + colour.Z;
      const auto found = locus.wavelength_towards(colour.X / S - white.x, colour.Y / S - white.y);
      ASSERT_TRUE(found.has_value());
      EXPECT_NEAR(static_cast<double>(*found), static_cast<double>(nm), 1e-3);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace optcolour::cie
