#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cie/built_in_basis.hpp"
#include "cie/built_in_illuminants.hpp"

namespace optcolour::cie {
namespace {

using namespace colour;

// Every basis the calculator builds in: every observer under every built-in illuminant,
// a daylight of a correlated colour temperature and a Planckian radiator. Built once for
// all the tests.
const std::vector<std::unique_ptr<const CieBasis>>& every_basis() {
  static const auto bases = [] {
    std::vector<std::string_view> illuminants;
    for (const BuiltInIlluminant& built_in : built_in_illuminants()) illuminants.push_back(built_in.name);
    illuminants.push_back("D5000K");
    illuminants.push_back("P2856K");
    std::vector<std::unique_ptr<const CieBasis>> built;
    for (const Observer& observer : observers()) {
      for (const std::string_view illuminant : illuminants) built.push_back(built_in_basis(observer, illuminant));
    }
    return built;
  }();
  return bases;
}

std::string name_of(const CieBasis& basis) { return std::string(basis.facts().table_name); }

float first_nm_of(const CieBasis& basis) { return static_cast<float>(basis.observer().grid().first_nm); }

// Wavelengths along the locus's chain every step from its first, and its last one.
std::vector<extended> along_the_chain(const CieBasis& basis, extended step) {
  const ObserverLocus& locus = basis.locus();
  std::vector<extended> wavelengths;
  for (extended nm = first_nm_of(basis); nm < locus.last_nm(); nm += step) wavelengths.push_back(nm);
  wavelengths.push_back(locus.last_nm());
  return wavelengths;
}

// Half a unit in the last place of a stored single: how far the store may have moved it.
double half_ulp(float stored) {
  const float magnitude = std::abs(stored);
  return (static_cast<double>(std::nextafter(magnitude, std::numeric_limits<float>::infinity())) - magnitude) / 2;
}

// The table of bases holds what it claims: every observer under every illuminant.
TEST(EveryBasis, EveryObserverUnderEveryIlluminant) {
  EXPECT_EQ(every_basis().size(), observers().size() * (built_in_illuminants().size() + 2));
  EXPECT_EQ(observers().size(), 4u);
}

// The white (the perfect reflector) has Y = 100 on every basis, and it is what the
// object-colour solid integrates: the solid's white is the basis's.
TEST(EveryBasis, WhiteHasY100AndIsTheSolids) {
  for (const auto& basis : every_basis()) {
    SCOPED_TRACE(name_of(*basis));
    const ExtendedTristimulus white = basis->white();
    EXPECT_NEAR(static_cast<double>(white.Y), 100, 1e-15);
    EXPECT_GT(white.X, 0);
    EXPECT_GT(white.Z, 0);
    EXPECT_EQ(basis->object_colours()->white().X, white.X);
    EXPECT_EQ(basis->object_colours()->white().Z, white.Z);
  }
}

// A pigment and its complement share the spectrum between them: together they are the
// white, to the rounding of the two values when each was stored in single precision.
TEST(EveryBasis, PigmentAndComplementAddUpToTheWhite) {
  for (const auto& basis : every_basis()) {
    SCOPED_TRACE(name_of(*basis));
    const ExtendedTristimulus white = basis->white();
    for (float input = first_nm_of(*basis); input <= 840.0f; input += 2.9f) {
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

// Whether the spectral colours of two wavelengths lie in one direction from the white
// point, to the digits their chromaticities hold. Where the chain is not convex as seen
// from the white point (the 2015 observers' locus hooks back between 390 and 420 nm), a
// direction meets it more than once, and any of those wavelengths is the direction's.
bool on_one_ray(const CieBasis& basis, extended a, extended b) {
  const Chromaticity white = basis.white_point();
  const auto from_white = [&](extended nm) {
    const ExtendedTristimulus c = basis.locus().spectral_colour(nm);
    const extended S = c.X + c.Y + c.Z;
    return std::pair<extended, extended>{c.X / S - white.x, c.Y / S - white.y};
  };
  const auto [ax, ay] = from_white(a);
  const auto [bx, by] = from_white(b);
  const extended across = ax * by - ay * bx;
  return std::abs(across) <= 1e-9L * std::hypot(ax, ay) * std::hypot(bx, by) && ax * bx + ay * by > 0;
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
    for (const extended nm : along_the_chain(*basis, 0.37L)) {
      const auto opposite = locus.compensative(nm);
      if (!opposite) continue;
      SCOPED_TRACE(static_cast<double>(nm));
      const auto back = locus.compensative(*opposite);
      ASSERT_TRUE(back.has_value());
      if (std::abs(*back - nm) > stored) {
        EXPECT_TRUE(on_one_ray(*basis, *back, nm)) << static_cast<double>(*back);
      }
    }
    for (float typed = first_nm_of(*basis); typed <= static_cast<float>(locus.last_nm()); typed += 0.53f) {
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
    for (const extended nm : along_the_chain(*basis, 0.41L)) {
      SCOPED_TRACE(static_cast<double>(nm));
      const ExtendedTristimulus colour = locus.spectral_colour(nm);
      const extended S = colour.X + colour.Y + colour.Z;
      const auto found = locus.wavelength_towards(colour.X / S - white.x, colour.Y / S - white.y);
      ASSERT_TRUE(found.has_value());
      if (std::abs(*found - nm) > 1e-3L) {
        EXPECT_TRUE(on_one_ray(*basis, *found, nm)) << static_cast<double>(*found);
      }
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace optcolour::cie
