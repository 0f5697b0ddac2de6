#include <cmath>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cie/observer_tables.hpp"
#include "colour/extended_precision.hpp"
#include "needs_file.hpp"
#include "observer_csv.hpp"
#include "spectral_file.hpp"

namespace {

using optcolour::cie::ObserverTable;
using optcolour::cie::observer_first_nm;

// Each committed table, the csv dataset it was generated from, colord-data's 5-nm table
// of the same observer, and the sum of ȳ over its 471 rows as the CIE's datasets give it.
struct Observer {
  const char* name;
  const ObserverTable& table;
  std::string csv;
  std::string five_nm_cmf;
  double y_bar_sum;
};

const Observer observers[] = {
    {"1931 2°", optcolour::cie::cie1931_2deg_observer, TOOLS_DIR "/cie1931_2deg_1nm.csv",
     COLORD_DATA_DIR "/cmf/CIE1931-2deg-XYZ.cmf", 106.856917},
    {"1964 10°", optcolour::cie::cie1964_10deg_observer, TOOLS_DIR "/cie1964_10deg_1nm.csv",
     COLORD_DATA_DIR "/cmf/CIE1964-10deg-XYZ.cmf", 116.661877},
};

// The committed tables are exactly what the generator makes of the csv files: every
// value the nearest double to the file's text, so neither can change without the other.
TEST(ObserverTables, CommittedTablesAreTheCsvDatasets) {
  for (const Observer& observer : observers) {
    SCOPED_TRACE(observer.name);
    std::ifstream csv(observer.csv);
    const auto rows = optcolour::tools::read_observer_csv(csv);
    ASSERT_TRUE(rows.has_value()) << observer.csv;
    ASSERT_EQ(rows->size(), observer.table.size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
      SCOPED_TRACE(observer_first_nm + static_cast<int>(i));
      EXPECT_EQ(observer.table[i].x_bar, (*rows)[i].x_bar);
      EXPECT_EQ(observer.table[i].y_bar, (*rows)[i].y_bar);
      EXPECT_EQ(observer.table[i].z_bar, (*rows)[i].z_bar);
    }
  }
}

// The CIE's 1-nm tables and its 5-nm tables are one publication: at every 5-nm
// wavelength the values are the same, digit for digit.
TEST(ObserverTables, EqualColordDatasFiveNmTablesAtEveryFiveNm) {
  for (const Observer& observer : observers) {
    SCOPED_TRACE(observer.name);
    NEEDS_FILE(observer.five_nm_cmf, "colord-data");
    std::ifstream cmf(observer.five_nm_cmf);
    const auto five_nm = optcolour::tools::read_spectral_file(cmf);
    ASSERT_TRUE(five_nm.has_value()) << observer.five_nm_cmf;
    ASSERT_EQ(five_nm->first_nm, 360);
    ASSERT_EQ(five_nm->last_nm, 830);
    ASSERT_EQ(five_nm->step_nm, 5);
    ASSERT_EQ(five_nm->sets.size(), 3u);
    for (std::size_t k = 0; k < five_nm->sets[0].size(); ++k) {
      const optcolour::cie::ColourMatching& row = observer.table[5 * k];
      SCOPED_TRACE(observer_first_nm + 5 * static_cast<int>(k));
      EXPECT_EQ(row.x_bar, five_nm->sets[0][k]);
      EXPECT_EQ(row.y_bar, five_nm->sets[1][k]);
      EXPECT_EQ(row.z_bar, five_nm->sets[2][k]);
    }
  }
}

// Values quoted from the CIE's table of the 1931 observer: the ends, the peaks of the
// three functions, and the zeros of z̄ in the red.
TEST(ObserverTables, HoldsThePublishedValuesAtTheirWavelengths) {
  struct Quoted {
    int nm;
    double x_bar, y_bar, z_bar;
  };
  const Quoted quoted[] = {
      {360, 0.0001299, 0.000003917, 0.0006061}, {445, 0.34806, 0.0298, 1.7826},
      {555, 0.5120501, 1.0, 0.005749999},       {600, 1.0622, 0.631, 0.0008},
      {700, 0.01135916, 0.004102, 0.0},         {830, 0.000001251141, 0.00000045181, 0.0},
  };
  for (const Quoted& q : quoted) {
    SCOPED_TRACE(q.nm);
    const auto& row = optcolour::cie::cie1931_2deg_observer.at(
        static_cast<std::size_t>(q.nm - observer_first_nm));
    EXPECT_EQ(row.x_bar, q.x_bar);
    EXPECT_EQ(row.y_bar, q.y_bar);
    EXPECT_EQ(row.z_bar, q.z_bar);
  }
}

// The CIE's own check of a 1-nm table: the sum of ȳ over its rows, to six decimals.
TEST(ObserverTables, SumOfYBarIsTheCiesToSixDecimals) {
  for (const Observer& observer : observers) {
    SCOPED_TRACE(observer.name);
    optcolour::extended sum = 0;
    for (const optcolour::cie::ColourMatching& row : observer.table) sum += row.y_bar;
    EXPECT_EQ(std::round(sum * 1e6L), std::round(observer.y_bar_sum * 1e6L))
        << static_cast<double>(sum);
  }
}

}  // namespace
