#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "cie/observer.hpp"
#include "colour/extended_precision.hpp"
#include "needs_file.hpp"
#include "observer_csv.hpp"
#include "spectral_file.hpp"

namespace {

using optcolour::cie::ObserverSamples;

// Each committed table, the csv dataset it was generated from, colord-data's 5-nm table
// of the same observer (the 2015 observers have none there), the sum of ȳ over its rows
// as the datasets give it, and its range.
struct Observer {
  const char* name;
  const ObserverSamples& table;
  std::string csv;
  std::string five_nm_cmf;
  double y_bar_sum;
  int first_nm;
  int last_nm;
};

const Observer observers[] = {
    {"1931", optcolour::cie::cie1931_2deg_samples, TOOLS_DIR "/cie1931_2deg_1nm.csv",
     COLORD_DATA_DIR "/cmf/CIE1931-2deg-XYZ.cmf", 106.856917, 360, 830},
    {"1964", optcolour::cie::cie1964_10deg_samples, TOOLS_DIR "/cie1964_10deg_1nm.csv",
     COLORD_DATA_DIR "/cmf/CIE1964-10deg-XYZ.cmf", 116.661877, 360, 830},
    {"2015-2", optcolour::cie::cie2015_2deg_samples, TOOLS_DIR "/cie2015_2deg_1nm.csv", "", 113.042315, 390, 830},
    {"2015-10", optcolour::cie::cie2015_10deg_samples, TOOLS_DIR "/cie2015_10deg_1nm.csv", "", 118.518092, 390, 830},
};

// Every observer of the program is one of these tables, under its own name and range.
TEST(ObserverTables, EachObserverOfTheProgramHasItsOwnTable) {
  ASSERT_EQ(optcolour::cie::observers().size(), std::size(observers));
  for (const Observer& observer : observers) {
    SCOPED_TRACE(observer.name);
    const optcolour::cie::Observer* named = optcolour::cie::observer_named(observer.name);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(&named->samples, &observer.table);
    EXPECT_EQ(named->grid().first_nm, observer.first_nm);
    EXPECT_EQ(named->grid().last_nm, observer.last_nm);
  }
}

// The names the command line takes, and never another observer's data for any other.
TEST(ObserverTables, NamesGiveTheirObserverAndNothingElse) {
  EXPECT_EQ(optcolour::cie::observer_named("2"), optcolour::cie::observer_named("1931"));
  EXPECT_EQ(optcolour::cie::observer_named("10"), optcolour::cie::observer_named("1964"));
  for (const char* unknown : {"", "3", "2015", "2015-", "2015-20", "1931 ", "CIE 1931 2°"}) {
    EXPECT_EQ(optcolour::cie::observer_named(unknown), nullptr) << unknown;
  }
  EXPECT_EQ(optcolour::cie::observer_names(), "1931 (or 2), 1964 (or 10), 2015-2, 2015-10");
  EXPECT_THROW(optcolour::cie::observer_of("2015"), std::invalid_argument);
}

// The committed tables are exactly what the generator makes of the csv files: every
// value the nearest double to the file's text, so neither can change without the other.
TEST(ObserverTables, CommittedTablesAreTheCsvDatasets) {
  for (const Observer& observer : observers) {
    SCOPED_TRACE(observer.name);
    std::ifstream csv(observer.csv);
    const auto read = optcolour::tools::read_observer_csv(csv);
    ASSERT_TRUE(read.has_value()) << observer.csv;
    EXPECT_EQ(read->first_nm, observer.table.first_nm);
    const auto& rows = read->rows;
    ASSERT_EQ(rows.size(), observer.table.values.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(observer.table.first_nm + static_cast<int>(i));
      EXPECT_EQ(observer.table.values[i].x_bar, rows[i].x_bar);
      EXPECT_EQ(observer.table.values[i].y_bar, rows[i].y_bar);
      EXPECT_EQ(observer.table.values[i].z_bar, rows[i].z_bar);
    }
  }
}

// The CIE's 1-nm tables and its 5-nm tables are one publication: at every 5-nm
// wavelength the values are the same, digit for digit.
TEST(ObserverTables, EqualColordDatasFiveNmTablesAtEveryFiveNm) {
  for (const Observer& observer : observers) {
    if (observer.five_nm_cmf.empty()) continue;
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
      const optcolour::cie::ColourMatching& row = observer.table.values[5 * k];
      SCOPED_TRACE(observer.first_nm + 5 * static_cast<int>(k));
      EXPECT_EQ(row.x_bar, five_nm->sets[0][k]);
      EXPECT_EQ(row.y_bar, five_nm->sets[1][k]);
      EXPECT_EQ(row.z_bar, five_nm->sets[2][k]);
    }
  }
}

// Values quoted from the tables: the 1931 observer's ends, the peaks of its three
// functions and the zeros of z̄ in the red; the 2015 observers' first rows, and z̄F,
// which CIE 170-2 gives as 0 from 616 nm on, where the S cones were not measurable.
TEST(ObserverTables, HoldsThePublishedValuesAtTheirWavelengths) {
  struct Quoted {
    const ObserverSamples& table;
    int nm;
    double x_bar, y_bar, z_bar;
  };
  const Quoted quoted[] = {
      {optcolour::cie::cie1931_2deg_samples, 360, 0.0001299, 0.000003917, 0.0006061},
      {optcolour::cie::cie1931_2deg_samples, 445, 0.34806, 0.0298, 1.7826},
      {optcolour::cie::cie1931_2deg_samples, 555, 0.5120501, 1.0, 0.005749999},
      {optcolour::cie::cie1931_2deg_samples, 600, 1.0622, 0.631, 0.0008},
      {optcolour::cie::cie1931_2deg_samples, 700, 0.01135916, 0.004102, 0.0},
      {optcolour::cie::cie1931_2deg_samples, 830, 0.000001251141, 0.00000045181, 0.0},
      {optcolour::cie::cie2015_2deg_samples, 390, 0.003769647, 0.0004146161, 0.0184726},
      {optcolour::cie::cie2015_2deg_samples, 830, 1.762465e-06, 7.05386e-07, 0.0},
  };
  for (const Quoted& q : quoted) {
    SCOPED_TRACE(q.nm);
    const auto& row = q.table.values[static_cast<std::size_t>(q.nm - q.table.first_nm)];
    EXPECT_EQ(row.x_bar, q.x_bar);
    EXPECT_EQ(row.y_bar, q.y_bar);
    EXPECT_EQ(row.z_bar, q.z_bar);
  }
  for (const ObserverSamples* table : {&optcolour::cie::cie2015_2deg_samples, &optcolour::cie::cie2015_10deg_samples}) {
    for (int nm = 390; nm <= 830; ++nm) {
      const double z_bar = table->values[static_cast<std::size_t>(nm - 390)].z_bar;
      if (nm >= 616) {
        EXPECT_EQ(z_bar, 0) << nm;
      } else {
        EXPECT_GT(z_bar, 0) << nm;
      }
    }
  }
}

// The CIE's own check of a 1-nm table: the sum of ȳ over its rows, to six decimals.
TEST(ObserverTables, SumOfYBarIsTheCiesToSixDecimals) {
  for (const Observer& observer : observers) {
    SCOPED_TRACE(observer.name);
    optcolour::extended sum = 0;
    for (const optcolour::cie::ColourMatching& row : observer.table.values) sum += row.y_bar;
    EXPECT_EQ(std::round(sum * 1e6L), std::round(observer.y_bar_sum * 1e6L))
        << static_cast<double>(sum);
  }
}

}  // namespace
