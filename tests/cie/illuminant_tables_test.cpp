#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "cie/illuminant_tables.hpp"
#include "expected_digits.hpp"
#include "illuminant_recipe.hpp"
#include "needs_file.hpp"
#include "spectral_file.hpp"

namespace {

using optcolour::cie::SpectrumTable;
using optcolour::cie::TabulatedIlluminant;
using optcolour::cie::observer_first_nm;
using optcolour::cie::observer_last_nm;
using optcolour::tools::SpectralFile;

const std::string colord_data = COLORD_DATA_DIR;

const TabulatedIlluminant& illuminant(std::string_view name) {
  for (const TabulatedIlluminant& tabulated : optcolour::cie::tabulated_illuminants()) {
    if (tabulated.name == name) return tabulated;
  }
  throw std::out_of_range(std::string(name));
}

double at(const SpectrumTable& table, int nm) {
  return table.at(static_cast<std::size_t>(nm - observer_first_nm));
}

std::optional<SpectralFile> spectral_file(const std::string& path) {
  std::ifstream file(path);
  return optcolour::tools::read_spectral_file(file);
}

// The order is part of the list's promise; the ranges are those the files' headers give
// (A's is that of colord-data's tabulation of it).
TEST(IlluminantTables, ListsEachIlluminantInOrderWithItsSourceRange) {
  struct Listed {
    std::string_view name;
    int first_nm, last_nm;
  };
  const Listed expected[] = {
      {"E", 380, 830},   {"A", 300, 830},   {"B", 340, 770},   {"C", 380, 780},
      {"D50", 380, 780}, {"D55", 380, 780}, {"D65", 300, 830}, {"D93", 380, 780},
      {"F1", 380, 780},  {"F2", 380, 780},  {"F3", 380, 780},  {"F4", 380, 780},
      {"F5", 380, 780},  {"F6", 380, 780},  {"F7", 380, 780},  {"F8", 380, 780},
      {"F9", 380, 780},  {"F10", 380, 780}, {"F11", 380, 780}, {"F12", 380, 780},
  };
  const auto listed = optcolour::cie::tabulated_illuminants();
  ASSERT_EQ(listed.size(), std::size(expected));
  for (std::size_t i = 0; i < listed.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(listed[i].name, expected[i].name);
    EXPECT_EQ(listed[i].source_first_nm, expected[i].first_nm);
    EXPECT_EQ(listed[i].source_last_nm, expected[i].last_nm);
  }
}

// A is its formula: 100 at 560 nm exactly, and the CIE's tabulated values to the six
// digits it gives them (checked by a separate 50-digit evaluation of the formula).
TEST(IlluminantTables, AIsItsDefiningFormula) {
  const SpectrumTable& a = illuminant("A").values;
  EXPECT_EQ(at(a, 560), 100.0);
  struct Published {
    int nm;
    std::string_view value;
  };
  const Published published[] = {
      {360, "6.14462"}, {410, "17.6753"}, {500, "59.8611"}, {780, "241.675"}, {830, "261.602"},
  };
  for (const Published& p : published) {
    SCOPED_TRACE(p.nm);
    EXPECT_EQ(optcolour::colour::testing::to_digits_of(at(a, p.nm), p.value), p.value);
  }
}

// Between the 5-nm values a table lies on the straight line; before and after its
// source's range it holds the end value. Worked by hand from the files' values.
TEST(IlluminantTables, StraightBetweenFiveNmValuesAndFlatBeyondTheSource) {
  struct Case {
    std::string_view name;
    int nm;
    double value;
  };
  const Case cases[] = {
      {"F1", 381, 0.01968},    // 0.0187 + (0.0236 − 0.0187)/5
      {"D65", 562, 0.9926684}, // 1 + (0.981671 − 1)·2/5
      {"B", 361, 0.1016},      // 0.096 + (0.124 − 0.096)/5
      {"C", 360, 0.33},        // the value at 380 nm
      {"C", 830, 0.591},       // the value at 780 nm
      {"B", 830, 0.854},       // the value at 770 nm
      {"E", 360, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.nm));
    EXPECT_DOUBLE_EQ(at(illuminant(c.name).values, c.nm), c.value);
  }
  const auto& daylight = optcolour::cie::daylight_components;
  EXPECT_EQ(at(daylight.S0, 360), 61.5);
  EXPECT_EQ(at(daylight.S1, 360), 38.0);
  EXPECT_EQ(at(daylight.S2, 360), 5.3);
  EXPECT_EQ(at(daylight.S0, 560), 100.0);
  EXPECT_EQ(at(daylight.S1, 560), 0.0);
  EXPECT_EQ(at(daylight.S2, 560), 0.0);
  EXPECT_DOUBLE_EQ(at(daylight.S0, 562), 99.2);   // 100 + (98 − 100)·2/5
  EXPECT_DOUBLE_EQ(at(daylight.S1, 562), -0.32);  // 0 + (−0.8 − 0)·2/5
  EXPECT_DOUBLE_EQ(at(daylight.S2, 562), 0.04);   // 0 + (0.1 − 0)·2/5
}

// The tests that read colord-data's files: skipped with the reason where the package is
// missing, failed under CI=true.
class IlluminantFiles : public ::testing::Test {
 protected:
  void SetUp() override { NEEDS_FILE(colord_data + "/illuminant/CIE-D65.sp", "colord-data"); }
};

// The committed tables are exactly what the recipe makes of the files, so neither can
// change without the other.
TEST_F(IlluminantFiles, CommittedTablesAreWhatTheRecipeMakesOfThem) {
  const auto made = optcolour::tools::tabulated_illuminants_from(colord_data);
  ASSERT_EQ(made.unusable_file, "");
  const auto committed = optcolour::cie::tabulated_illuminants();
  ASSERT_EQ(made.illuminants.size(), committed.size());
  for (std::size_t i = 0; i < committed.size(); ++i) {
    const optcolour::tools::OneNmSpectrum& derived = made.illuminants[i];
    SCOPED_TRACE(derived.name);
    EXPECT_EQ(committed[i].name, derived.name);
    EXPECT_EQ(committed[i].source_first_nm, derived.source_first_nm);
    EXPECT_EQ(committed[i].source_last_nm, derived.source_last_nm);
    ASSERT_EQ(derived.values.size(), committed[i].values.size());
    for (std::size_t j = 0; j < derived.values.size(); ++j) {
      EXPECT_EQ(committed[i].values[j], derived.values[j]) << observer_first_nm + j << " nm";
    }
  }

  const auto daylight = optcolour::tools::daylight_components_from(colord_data);
  ASSERT_EQ(daylight.unusable_file, "");
  const SpectrumTable* components[] = {&optcolour::cie::daylight_components.S0,
                                       &optcolour::cie::daylight_components.S1,
                                       &optcolour::cie::daylight_components.S2};
  constexpr const char* component_names[] = {"S0", "S1", "S2"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(component_names[i]);
    ASSERT_EQ(daylight.components[i].size(), components[i]->size());
    for (std::size_t j = 0; j < components[i]->size(); ++j) {
      EXPECT_EQ((*components[i])[j], daylight.components[i][j]) << observer_first_nm + j << " nm";
    }
  }
}

// Where a file gives a value, the table holds that value; before and after the file's
// range, its end value.
void expect_the_files_values(const SpectrumTable& table, const SpectralFile& file,
                             std::size_t set) {
  const std::vector<double>& values = file.sets.at(set);
  for (int nm = observer_first_nm; nm <= observer_last_nm; ++nm) {
    SCOPED_TRACE(nm);
    if (nm < file.first_nm) {
      EXPECT_EQ(at(table, nm), values.front());
    } else if (nm > file.last_nm) {
      EXPECT_EQ(at(table, nm), values.back());
    } else if ((nm - file.first_nm) % file.step_nm == 0) {
      const auto k = static_cast<std::size_t>((nm - file.first_nm) / file.step_nm);
      EXPECT_EQ(at(table, nm), values[k]);
    }
  }
}

TEST_F(IlluminantFiles, FiveNmValuesAreTheFilesOwn) {
  for (const TabulatedIlluminant& tabulated : optcolour::cie::tabulated_illuminants()) {
    if (tabulated.name == "A") continue;  // from its formula
    SCOPED_TRACE(tabulated.name);
    const auto file =
        spectral_file(colord_data + "/illuminant/CIE-" + std::string(tabulated.name) + ".sp");
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->step_nm, 5);
    expect_the_files_values(tabulated.values, *file, 0);
  }
  const auto file = spectral_file(colord_data + "/ref/CIE-1986-daylight-SPD.cmf");
  ASSERT_TRUE(file.has_value());
  ASSERT_EQ(file->step_nm, 5);
  expect_the_files_values(optcolour::cie::daylight_components.S0, *file, 0);
  expect_the_files_values(optcolour::cie::daylight_components.S1, *file, 1);
  expect_the_files_values(optcolour::cie::daylight_components.S2, *file, 2);
}

// colord-data tabulates A every nm, scaled to 1 at 560 nm, to six significant digits:
// the formula agrees with every one of them to within half a unit of the sixth digit.
TEST_F(IlluminantFiles, AAgreesWithColordDatasTabulationToSixDigits) {
  const auto file = spectral_file(colord_data + "/illuminant/CIE-A.sp");
  ASSERT_TRUE(file.has_value());
  ASSERT_EQ(file->step_nm, 1);
  const SpectrumTable& a = illuminant("A").values;
  for (int nm = observer_first_nm; nm <= observer_last_nm; ++nm) {
    SCOPED_TRACE(nm);
    const double tabulated = 100 * file->sets[0].at(static_cast<std::size_t>(nm - file->first_nm));
    const double half_unit = 0.5 * std::pow(10.0, std::floor(std::log10(tabulated)) - 5);
    EXPECT_NEAR(at(a, nm), tabulated, half_unit);
  }
}

}  // namespace
