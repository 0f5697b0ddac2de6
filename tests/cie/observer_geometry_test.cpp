#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "weighted_integrals.hpp"
#include "cie/observer_locus.hpp"
#include "colour/chromaticity.hpp"

namespace optcolour::cie {
namespace {

using namespace colour;

Chromaticity chromaticity_of(const ExtendedTristimulus& colour) {
  const extended S = colour.X + colour.Y + colour.Z;
  return {static_cast<double>(colour.X / S), static_cast<double>(colour.Y / S)};
}

// The direction of a chromaticity as seen from the equal-energy white point.
std::optional<extended> dominant(const ObserverLocus& locus, Chromaticity c) {
  return locus.wavelength_towards(extended{c.x} - extended{1} / 3, extended{c.y} - extended{1} / 3);
}

class ObserverLocusTest : public ::testing::Test {
 protected:
  ObserverLocus locus{cie1931_2deg_samples, {1, 1, 1}};  // seen from the equal-energy white
};

// The CIE's chromaticity of 555 nm, and one between samples (612.7 nm: the functions
// linear from 612 to 613 nm, values from the separate reference script).
TEST_F(ObserverLocusTest, SpectralColoursHaveTheCiesChromaticity) {
  const Chromaticity at_555 = chromaticity_of(locus.spectral_colour(555));
  EXPECT_EQ(std::round(at_555.x * 1e6) / 1e6, 0.337363);
  EXPECT_EQ(std::round(at_555.y * 1e6) / 1e6, 0.658848);
  const Chromaticity between = chromaticity_of(locus.spectral_colour(612.7L));
  EXPECT_NEAR(between.x, 0.6738507399986634, 1e-15);
  EXPECT_NEAR(between.y, 0.325961234705719, 1e-15);
}

// Seen from the white point, a spectral colour lies towards its own wavelength, on
// the samples and between them, from one end of the locus to the other.
TEST_F(ObserverLocusTest, DominantWavelengthOfASpectralColourIsItsOwn) {
  for (extended nm = 360; nm <= locus.last_nm(); nm += 0.37L) {
    SCOPED_TRACE(static_cast<double>(nm));
    const auto found = dominant(locus, chromaticity_of(locus.spectral_colour(nm)));
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(static_cast<double>(*found), static_cast<double>(nm), 1e-6);
  }
  for (const int nm : {360, 361, 500, 698, 699}) {
    SCOPED_TRACE(nm);
    const auto found = dominant(locus, chromaticity_of(locus.spectral_colour(nm)));
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(static_cast<double>(*found), nm, 1e-6);
  }
}

// The compensative wavelength of the compensative wavelength is the wavelength again,
// on both sides of the green band.
TEST_F(ObserverLocusTest, CompensativeOfTheCompensativeIsTheInput) {
  for (extended nm = 360; nm <= locus.last_nm(); nm += 0.73L) {
    const auto opposite = locus.compensative(nm);
    if (!opposite) continue;
    SCOPED_TRACE(static_cast<double>(nm));
    const auto back = locus.compensative(*opposite);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(nm), 1e-4);
  }
}

// The green band: its edges are the compensative wavelengths of the locus's ends, and
// inside it the purple line lies opposite. Expected values from the reference script.
TEST_F(ObserverLocusTest, GreenBandLiesOppositeThePurpleLine) {
  const auto of_699 = locus.compensative(699);
  const auto of_360 = locus.compensative(360);
  ASSERT_TRUE(of_699.has_value());
  ASSERT_TRUE(of_360.has_value());
  EXPECT_NEAR(static_cast<double>(*of_699), 493.8854760688962, 1e-9);
  EXPECT_NEAR(static_cast<double>(*of_360), 569.5884445647965, 1e-9);
  EXPECT_FALSE(locus.compensative(*of_699 + 1e-6L).has_value());
  EXPECT_FALSE(locus.compensative(530).has_value());
  EXPECT_FALSE(locus.compensative(*of_360 - 1e-6L).has_value());
  // A purple has no dominant wavelength; neither has the white point itself.
  EXPECT_FALSE(dominant(locus, {0.45, 0.15}).has_value());
  EXPECT_FALSE(locus.wavelength_towards(0, 0).has_value());
}

// Directions a hair either side of each sample's, turned clockwise by these angles in
// radians: a direction this near a sample is found by the angles, one further off
// without them, and the wavelengths found must rise with the turn through both and lie
// at the sample; past either end of the chain the purple line is met.
TEST(ObserverLocusSamplesTest, DirectionsBesideEachSampleRiseThroughIt) {
  constexpr long double turns[] = {-1e-6L, -1e-8L, -1e-10L, 0, 1e-10L, 1e-8L, 1e-6L};
  const ExtendedTristimulus whites[] = {{1, 1, 1}, {0.95047L, 1, 1.08883L}};
  for (const ExtendedTristimulus& white : whites) {
    const ObserverLocus locus{cie1931_2deg_samples, white};
    const Chromaticity w = chromaticity_of(white);
    for (int nm = 360; nm <= locus.last_nm(); ++nm) {
      SCOPED_TRACE(testing::Message() << "white x " << w.x << ", " << nm << " nm");
      const Chromaticity c = chromaticity_of(locus.spectral_colour(nm));
      const extended dx = extended{c.x} - w.x;
      const extended dy = extended{c.y} - w.y;
      std::optional<extended> before;
      for (const long double turn : turns) {
        const auto found = locus.wavelength_towards(dx * std::cos(turn) + dy * std::sin(turn),
                                                    dy * std::cos(turn) - dx * std::sin(turn));
        const bool beyond_an_end = (nm == 360 && turn < 0) || (nm == locus.last_nm() && turn > 0);
        ASSERT_EQ(found.has_value(), !beyond_an_end) << "turned " << static_cast<double>(turn);
        if (!found) continue;
        if (turn == 0) {
          EXPECT_NEAR(static_cast<double>(*found), nm, 1e-6);
        }
        if (before) {
          EXPECT_LT(*before, *found) << "turned " << static_cast<double>(turn);
        }
        before = found;
      }
    }
  }
}

// Shares of the whole integral under the equal-energy illuminant: 0 at the start, 1 at
// the end, and between the samples the exact area under the straight pieces (values
// from the reference script).
TEST(WeightedIntegralsTest, SharesOfTheWholeSpectrum) {
  const std::vector<double> equal_energy(cie1931_2deg_samples.values.size(), 1.0);
  const test::WeightedIntegrals integrals(cie1931_2deg_samples, equal_energy);
  struct Case {
    extended nm;
    double X, Y, Z;
  };
  const Case cases[] = {
      {360, 0, 0, 0},
      {452.5L, 0.10148054232335883, 0.006358895858955595, 0.5066266385393866},
      {555.25L, 0.25904926509538945, 0.4630788061229677, 0.9990418818437504},
      {600, 0.6157465389335833, 0.8257062954932867, 0.9999081252910182},
      {830, 1, 1, 1},
      {1000, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.nm));
    const ExtendedTristimulus up_to = integrals.up_to(c.nm);
    const ExtendedTristimulus& whole = integrals.whole();
    const ExtendedTristimulus share{up_to.X / whole.X, up_to.Y / whole.Y, up_to.Z / whole.Z};
    EXPECT_NEAR(static_cast<double>(share.X), c.X, 1e-15);
    EXPECT_NEAR(static_cast<double>(share.Y), c.Y, 1e-15);
    EXPECT_NEAR(static_cast<double>(share.Z), c.Z, 1e-15);
  }
}

}  // namespace
}  // namespace optcolour::cie
