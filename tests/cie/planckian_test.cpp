// The illuminants computed from a formula: Planckian radiators, and D50, D55, D75 by the
// daylight method at their temperatures.
#include "cie/planckian.hpp"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "cie/built_in_illuminants.hpp"
#include "cie/daylight.hpp"
#include "cie/illuminant_choice.hpp"
#include "cie/illuminant_tables.hpp"
#include "colour/extended_precision.hpp"

namespace optcolour::cie {
namespace {

const SpectralGrid grid{360, 830};

// Planck's law written as the radiant exitance itself, c1·λ⁻⁵/(exp(c2/(λT)) − 1), with
// c1 = 2πhc² (which the ratio to 560 nm drops): another expression of the same formula.
long double exitance(long double nm, long double kelvin) {
  const long double metres = nm * 1e-9L;
  return 3.741771852e-16L / std::pow(metres, 5) / (std::exp(1.4388e-2L / (metres * kelvin)) - 1);
}

TEST(Planckian, IsPlancksLawScaledTo100At560Nm) {
  for (const double kelvin : {1000.0, 2856.0, 6500.0, 25000.0}) {
    SCOPED_TRACE(kelvin);
    const std::vector<double> spectrum = planckian_spectrum(kelvin, grid);
    ASSERT_EQ(spectrum.size(), grid.size());
    EXPECT_EQ(spectrum[560 - 360], 100.0);
    for (int nm = 360; nm <= 830; nm += 47) {
      const long double expected = 100 * exitance(nm, kelvin) / exitance(560, kelvin);
      EXPECT_NEAR(spectrum[static_cast<std::size_t>(nm - 360)], static_cast<double>(expected),
                  1e-14 * static_cast<double>(expected))
          << nm;
    }
  }
  // The modern c2 at 2856 K, which A's own definition (c2 = 1.435e-2 m·K at 2848 K) is not:
  // 59.8715 at 500 nm where A has 59.8611.
  EXPECT_NEAR(planckian_spectrum(2856, grid)[500 - 360], 59.8715, 5e-5);
}

TEST(Planckian, NamedByTheTemperatureInItsRange) {
  const auto p2856 = chosen_illuminant("P2856K", grid);
  ASSERT_TRUE(std::holds_alternative<Illuminant>(p2856));
  EXPECT_EQ(std::get<Illuminant>(p2856).name, "P2856K");
  EXPECT_EQ(std::get<Illuminant>(p2856).spectrum, planckian_spectrum(2856, grid));
  EXPECT_TRUE(std::holds_alternative<Illuminant>(chosen_illuminant("P1000K", grid)));
  EXPECT_TRUE(std::holds_alternative<Illuminant>(chosen_illuminant("P25000K", grid)));
  for (const char* outside : {"P999K", "P25001K", "P0K"}) {
    const auto refused = chosen_illuminant(outside, grid);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << outside;
    // Appended: GCC 12 warns (-Wrestrict) of an overlap in "…" + string where there is none.
    const std::string expected = std::string("Planckian radiator '").append(outside).append("' outside 1000-25000 K");
    EXPECT_EQ(std::get<std::string>(refused), expected);
  }
}

// D50, D55 and D75 are daylight at 5000, 5500 and 7500 K times 1.4388/1.4380, on any grid.
TEST(NamedDaylight, IsTheDaylightMethodAtTheCorrectedTemperature) {
  EXPECT_NEAR(named_daylight_kelvin(5000), 5002.7816, 1e-4);
  EXPECT_NEAR(named_daylight_kelvin(7500), 7504.1725, 1e-4);
  const struct {
    const char* name;
    int nominal;
  } cases[] = {{"D50", 5000}, {"D55", 5500}, {"D75", 7500}};
  for (const SpectralGrid on : {grid, SpectralGrid{390, 830}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      const auto built_in = built_in_illuminant(c.name, on);
      ASSERT_TRUE(built_in.has_value());
      EXPECT_EQ(built_in->spectrum, daylight_spectrum(named_daylight_kelvin(c.nominal), daylight_components, on));
      EXPECT_EQ(built_in->spectrum[static_cast<std::size_t>(560 - on.first_nm)], 100.0);
    }
  }
}

// CIE 15:2018 names F1 … F12 FL1 … FL12: the same tables under the old names.
TEST(BuiltInIlluminants, FlNamesAreTheFluorescentLampsOfF) {
  for (int i = 1; i <= 12; ++i) {
    const std::string number = std::to_string(i);
    const auto fl = built_in_illuminant(std::string("FL").append(number), grid);
    const auto f = built_in_illuminant(std::string("F").append(number), grid);
    ASSERT_TRUE(fl.has_value() && f.has_value()) << i;
    EXPECT_EQ(fl->name, f->name);
    EXPECT_EQ(fl->spectrum, f->spectrum);
  }
  EXPECT_FALSE(built_in_illuminant("FL13", grid).has_value());
  EXPECT_FALSE(built_in_illuminant("FL0", grid).has_value());
  EXPECT_FALSE(built_in_illuminant("FL3.16", grid).has_value());
  EXPECT_EQ(built_in_illuminant("FL3.1", grid)->name, "FL3.1");
}

// Every listed illuminant is built under its own name, on the grid it is asked for.
TEST(BuiltInIlluminants, EveryListedOneIsBuiltOnTheGrid) {
  const auto list = built_in_illuminants();
  EXPECT_EQ(list.size(), 52u);
  for (const BuiltInIlluminant& listed : list) {
    SCOPED_TRACE(listed.name);
    const auto built = built_in_illuminant(listed.name, SpectralGrid{390, 830});
    ASSERT_TRUE(built.has_value());
    EXPECT_EQ(built->name, listed.name);
    EXPECT_EQ(built->spectrum.size(), 441u);
    EXPECT_LE(listed.source_first_nm, 380);
    EXPECT_GE(listed.source_last_nm, 780);
  }
}

}  // namespace
}  // namespace optcolour::cie
