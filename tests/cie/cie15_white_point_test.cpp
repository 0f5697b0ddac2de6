// The white points of the illuminants CIE 15:2018 added. CIE 15:2018 publishes each as
// the 5-nm summation of its 5-nm table with the 1931 observer's 5-nm values, to four
// decimals; the calculator integrates the observer's 1-nm functions with the lamp
// straight between its 5-nm values, and for a spiky lamp the two differ by up to about
// 3e-4. Both are pinned here: the summation against the published values, and the
// calculator's white point against a computation of its own model from the csv file.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "cie/built_in_basis.hpp"
#include "cie/observer.hpp"
#include "colour/extended_precision.hpp"
#include "five_nm_csv.hpp"

namespace optcolour::cie {
namespace {

const tools::FiveNmColumn& column_of(std::string_view name) {
  static const tools::FiveNmCsv table = [] {
    std::ifstream csv(TOOLS_DIR "/cie15_2018_illuminants_5nm.csv");
    return *tools::read_five_nm_csv(csv);
  }();
  for (const tools::FiveNmColumn& column : table.columns) {
    if (column.name == name) return column;
  }
  throw std::out_of_range(std::string(name));
}

struct WhitePoint {
  double x;
  double y;
};

WhitePoint chromaticity(extended X, extended Y, extended Z) {
  return {static_cast<double>(X / (X + Y + Z)), static_cast<double>(Y / (X + Y + Z))};
}

const ColourMatching& observer_at(int nm) {
  const ObserverSamples& observer = cie1931_2deg_samples;
  return observer.values[static_cast<std::size_t>(nm - observer.first_nm)];
}

// CIE 15:2018's own computation: Σ S·x̄ over its 5-nm rows, 380–780 nm.
WhitePoint five_nm_summation(const tools::FiveNmColumn& lamp) {
  extended X = 0, Y = 0, Z = 0;
  for (std::size_t k = 0; k < lamp.values.size(); ++k) {
    const int nm = lamp.first_nm + 5 * static_cast<int>(k);
    if (nm < 380 || nm > 780) continue;
    const ColourMatching& m = observer_at(nm);
    X += lamp.values[k] * extended{m.x_bar};
    Y += lamp.values[k] * extended{m.y_bar};
    Z += lamp.values[k] * extended{m.z_bar};
  }
  return chromaticity(X, Y, Z);
}

// The calculator's model, computed here from the csv file: at every nm from 360 to
// 830, the lamp on the straight line between its 5-nm values (its end value beyond
// them) times the observer's sample; the products straight between the nanometres, so
// the integral is the trapezoid sum.
WhitePoint one_nm_model(const tools::FiveNmColumn& lamp) {
  const int last_nm = lamp.first_nm + 5 * static_cast<int>(lamp.values.size() - 1);
  extended X = 0, Y = 0, Z = 0;
  for (int nm = 360; nm <= 830; ++nm) {
    const int at = std::clamp(nm, lamp.first_nm, last_nm) - lamp.first_nm;
    const auto k = static_cast<std::size_t>(at / 5);
    const extended S = at % 5 == 0 ? extended{lamp.values[k]}
                                   : lamp.values[k] + (extended{lamp.values[k + 1]} - lamp.values[k]) * (at % 5) / 5;
    const extended weight = nm == 360 || nm == 830 ? 0.5L : 1.0L;
    const ColourMatching& m = observer_at(nm);
    X += weight * S * m.x_bar;
    Y += weight * S * m.y_bar;
    Z += weight * S * m.z_bar;
  }
  return chromaticity(X, Y, Z);
}

// The published chromaticities (CIE 15:2018, 2° observer), and how far the calculator's
// model lies from them: LED-V1's violet peak is the spikiest of the three.
struct Published {
  std::string_view name;
  double x;
  double y;
  double model_distance;  // at least this far, in x or y; and never more than 4e-4
};
constexpr Published published[] = {
    {"LED-V1", 0.4548, 0.4044, 2e-4},
    {"FL3.1", 0.4407, 0.4033, 0},
    {"LED-B1", 0.4560, 0.4078, 0},
};

TEST(Cie15WhitePoints, FiveNmSummationGivesThePublishedValues) {
  for (const Published& p : published) {
    SCOPED_TRACE(p.name);
    const WhitePoint summed = five_nm_summation(column_of(p.name));
    EXPECT_EQ(std::round(summed.x * 1e4) / 1e4, p.x);
    EXPECT_EQ(std::round(summed.y * 1e4) / 1e4, p.y);
  }
}

TEST(Cie15WhitePoints, TheCalculatorsAreItsModelsAndNearThePublished) {
  for (const Published& p : published) {
    SCOPED_TRACE(p.name);
    const WhitePoint model = one_nm_model(column_of(p.name));
    const colour::Chromaticity white = built_in_basis(observer_of("1931"), p.name)->white_point();
    EXPECT_NEAR(white.x, model.x, 1e-13);
    EXPECT_NEAR(white.y, model.y, 1e-13);
    const double distance = std::max(std::abs(white.x - p.x), std::abs(white.y - p.y));
    EXPECT_GE(distance, p.model_distance);
    EXPECT_LE(distance, 4e-4);
  }
}

// Every lamp of the csv file is built in under its own name, and its white point is its
// model's.
TEST(Cie15WhitePoints, EveryNewLampIsBuiltInAsItsModel) {
  std::ifstream csv(TOOLS_DIR "/cie15_2018_illuminants_5nm.csv");
  const auto table = tools::read_five_nm_csv(csv);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->columns.size(), 31u);
  for (const tools::FiveNmColumn& lamp : table->columns) {
    SCOPED_TRACE(lamp.name);
    const WhitePoint model = one_nm_model(lamp);
    const colour::Chromaticity white = built_in_basis(observer_of("1931"), lamp.name)->white_point();
    EXPECT_NEAR(white.x, model.x, 1e-13);
    EXPECT_NEAR(white.y, model.y, 1e-13);
  }
}

}  // namespace
}  // namespace optcolour::cie
