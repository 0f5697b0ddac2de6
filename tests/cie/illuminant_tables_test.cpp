#include <cmath>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cie/illuminant_tables.hpp"
#include "expected_digits.hpp"
#include "five_nm_csv.hpp"
#include "illuminant_recipe.hpp"
#include "needs_file.hpp"
#include "spectral_file.hpp"

namespace {

using optcolour::cie::OneNmTable;
using optcolour::cie::TabulatedIlluminant;
using optcolour::tools::SpectralFile;

const std::string colord_data = COLORD_DATA_DIR;
const std::string b_and_c_csv = TOOLS_DIR "/cie15_illuminants_B_C_5nm.csv";
const std::string cie15_2018_csv = TOOLS_DIR "/cie15_2018_illuminants_5nm.csv";

const TabulatedIlluminant& illuminant(std::string_view name) {
  for (const auto tables : {optcolour::cie::colord_illuminants(), optcolour::cie::cie15_illuminants()}) {
    for (const TabulatedIlluminant& tabulated : tables) {
      if (tabulated.name == name) return tabulated;
    }
  }
  throw std::out_of_range(std::string(name));
}

double at(const OneNmTable& table, int nm) { return table.at(nm); }

// The committed tables are exactly what the recipe makes, value for value, range for
// range, so neither can change without the other.
void expect_what_the_recipe_makes(std::span<const TabulatedIlluminant> committed,
                                  const std::vector<optcolour::tools::OneNmSpectrum>& made) {
  ASSERT_EQ(made.size(), committed.size());
  for (std::size_t i = 0; i < committed.size(); ++i) {
    const optcolour::tools::OneNmSpectrum& derived = made[i];
    SCOPED_TRACE(derived.name);
    EXPECT_EQ(committed[i].name, derived.name);
    EXPECT_EQ(committed[i].source_first_nm, derived.source_first_nm);
    EXPECT_EQ(committed[i].source_last_nm, derived.source_last_nm);
    EXPECT_EQ(committed[i].table.first_nm, derived.source_first_nm);
    ASSERT_EQ(derived.values.size(), committed[i].table.values.size());
    for (std::size_t j = 0; j < derived.values.size(); ++j) {
      EXPECT_EQ(committed[i].table.values[j], derived.values[j]) << derived.source_first_nm + j << " nm";
    }
  }
}

std::optional<SpectralFile> spectral_file(const std::string& path) {
  std::ifstream file(path);
  return optcolour::tools::read_spectral_file(file);
}

// The order is part of the lists' promise; the ranges are those the sources give (A's is
// that of colord-data's tabulation of it).
TEST(IlluminantTables, ListsEachIlluminantInOrderWithItsSourceRange) {
  struct Listed {
    std::string_view name;
    int first_nm, last_nm;
  };
  const Listed colord[] = {
      {"E", 380, 830},  {"A", 300, 830},  {"D65", 300, 830}, {"D93", 380, 780},
      {"F1", 380, 780}, {"F2", 380, 780}, {"F3", 380, 780},  {"F4", 380, 780},
      {"F5", 380, 780}, {"F6", 380, 780}, {"F7", 380, 780},  {"F8", 380, 780},
      {"F9", 380, 780}, {"F10", 380, 780}, {"F11", 380, 780}, {"F12", 380, 780},
  };
  const Listed cie15[] = {
      {"B", 320, 780},       {"C", 300, 780},       {"FL3.1", 380, 780},   {"FL3.2", 380, 780},
      {"FL3.3", 380, 780},   {"FL3.4", 380, 780},   {"FL3.5", 380, 780},   {"FL3.6", 380, 780},
      {"FL3.7", 380, 780},   {"FL3.8", 380, 780},   {"FL3.9", 380, 780},   {"FL3.10", 380, 780},
      {"FL3.11", 380, 780},  {"FL3.12", 380, 780},  {"FL3.13", 380, 780},  {"FL3.14", 380, 780},
      {"FL3.15", 380, 780},  {"HP1", 380, 780},     {"HP2", 380, 780},     {"HP3", 380, 780},
      {"HP4", 380, 780},     {"HP5", 380, 780},     {"LED-B1", 380, 780},  {"LED-B2", 380, 780},
      {"LED-B3", 380, 780},  {"LED-B4", 380, 780},  {"LED-B5", 380, 780},  {"LED-BH1", 380, 780},
      {"LED-RGB1", 380, 780}, {"LED-V1", 380, 780}, {"LED-V2", 380, 780},  {"ID65", 300, 780},
      {"ID50", 300, 780},
  };
  const auto expect_listed = [](std::span<const TabulatedIlluminant> listed, std::span<const Listed> expected) {
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
      SCOPED_TRACE(expected[i].name);
      EXPECT_EQ(listed[i].name, expected[i].name);
      EXPECT_EQ(listed[i].source_first_nm, expected[i].first_nm);
      EXPECT_EQ(listed[i].source_last_nm, expected[i].last_nm);
      EXPECT_EQ(listed[i].table.first_nm, expected[i].first_nm);
      EXPECT_EQ(listed[i].table.values.size(), static_cast<std::size_t>(expected[i].last_nm - expected[i].first_nm + 1));
    }
  };
  expect_listed(optcolour::cie::colord_illuminants(), colord);
  expect_listed(optcolour::cie::cie15_illuminants(), cie15);
}

// A is its formula: 100 at 560 nm exactly, and the CIE's tabulated values to the six
// digits it gives them (checked by a separate 50-digit evaluation of the formula).
TEST(IlluminantTables, AIsItsDefiningFormula) {
  const OneNmTable& a = illuminant("A").table;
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
      {"C", 360, 12.9},        // the CIE's own value, not colord-data's 380-nm one held
      {"C", 321, 0.048},       // 0.01 + (0.2 − 0.01)/5
      {"C", 830, 59.1},        // the value at 780 nm
      {"B", 300, 0.02},        // the value at 320 nm
      {"B", 830, 87.0},        // the value at 780 nm
      {"LED-B1", 381, 0.002},  // 0 + (0.01 − 0)/5
      {"ID65", 560, 100.0},
      {"E", 360, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.nm));
    EXPECT_DOUBLE_EQ(at(illuminant(c.name).table, c.nm), c.value);
  }
  const auto& daylight = optcolour::cie::daylight_components;
  EXPECT_EQ(at(daylight.S0, 300), 0.04);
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
  expect_what_the_recipe_makes(optcolour::cie::colord_illuminants(), made.illuminants);

  const auto daylight = optcolour::tools::daylight_components_from(colord_data);
  ASSERT_EQ(daylight.unusable_file, "");
  const OneNmTable* components[] = {&optcolour::cie::daylight_components.S0,
                                    &optcolour::cie::daylight_components.S1,
                                    &optcolour::cie::daylight_components.S2};
  constexpr const char* component_names[] = {"S0", "S1", "S2"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(component_names[i]);
    EXPECT_EQ(components[i]->first_nm, daylight.first_nm);
    ASSERT_EQ(daylight.components[i].size(), components[i]->values.size());
    for (std::size_t j = 0; j < components[i]->values.size(); ++j) {
      EXPECT_EQ(components[i]->values[j], daylight.components[i][j]) << daylight.first_nm + j << " nm";
    }
  }
}

TEST(IlluminantTables, CommittedCie15TablesAreWhatTheRecipeMakesOfTheCsvFiles) {
  const auto made = optcolour::tools::cie15_illuminants_from(b_and_c_csv, cie15_2018_csv);
  ASSERT_EQ(made.unusable_file, "");
  expect_what_the_recipe_makes(optcolour::cie::cie15_illuminants(), made.illuminants);
}

// Where a csv file gives a value, the table holds that value, and nowhere else does the
// file give one.
TEST(IlluminantTables, FiveNmValuesAreTheCsvFilesOwn) {
  for (const std::string& path : {b_and_c_csv, cie15_2018_csv}) {
    std::ifstream file(path);
    const auto csv = optcolour::tools::read_five_nm_csv(file);
    ASSERT_TRUE(csv.has_value()) << path;
    for (const optcolour::tools::FiveNmColumn& column : csv->columns) {
      SCOPED_TRACE(column.name);
      const TabulatedIlluminant& table = illuminant(column.name);
      EXPECT_EQ(table.source_first_nm, column.first_nm);
      EXPECT_EQ(table.source_last_nm, column.last_nm);
      for (std::size_t k = 0; k < column.values.size(); ++k) {
        EXPECT_EQ(at(table.table, column.first_nm + 5 * static_cast<int>(k)), column.values[k]);
      }
    }
  }
}

// The csv reader takes each column from its first value to its last and refuses a table
// that is not one.
TEST(IlluminantTables, FiveNmCsvReaderTakesColumnsWithTheirOwnRanges) {
  std::istringstream good("wavelength_nm,B,C\n300,,0.0\n305,1,0.5\n310,2,\n");
  const auto read = optcolour::tools::read_five_nm_csv(good);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->columns.size(), 2u);
  EXPECT_EQ(read->columns[0].first_nm, 305);
  EXPECT_EQ(read->columns[0].last_nm, 310);
  EXPECT_EQ(read->columns[1].first_nm, 300);
  EXPECT_EQ(read->columns[1].last_nm, 305);
  EXPECT_EQ(read->columns[1].values, (std::vector<double>{0.0, 0.5}));
  for (const char* bad : {"nm,B\n300,1\n306,2\n", "nm,B\n300,1\n305,\n310,2\n", "nm,B\n300,1,2\n",
                          "nm,B\n300,x\n", "nm,B\n300,\n"}) {
    std::istringstream in(bad);
    EXPECT_FALSE(optcolour::tools::read_five_nm_csv(in).has_value()) << bad;
  }
}

// Where a file gives a value, the table holds that value; before and after the file's
// range, its end value.
void expect_the_files_values(const OneNmTable& table, const SpectralFile& file,
                             std::size_t set) {
  const std::vector<double>& values = file.sets.at(set);
  for (int nm = 300; nm <= 830; ++nm) {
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
  for (const TabulatedIlluminant& tabulated : optcolour::cie::colord_illuminants()) {
    if (tabulated.name == "A") continue;  // from its formula
    SCOPED_TRACE(tabulated.name);
    const auto file =
        spectral_file(colord_data + "/illuminant/CIE-" + std::string(tabulated.name) + ".sp");
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->step_nm, 5);
    expect_the_files_values(tabulated.table, *file, 0);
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
  const OneNmTable& a = illuminant("A").table;
  for (int nm = file->first_nm; nm <= file->last_nm; ++nm) {
    SCOPED_TRACE(nm);
    const double tabulated = 100 * file->sets[0].at(static_cast<std::size_t>(nm - file->first_nm));
    const double half_unit = 0.5 * std::pow(10.0, std::floor(std::log10(tabulated)) - 5);
    EXPECT_NEAR(at(a, nm), tabulated, half_unit);
  }
}

}  // namespace
