#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "colour_matching_recipe.hpp"
#include "cie/cie1931_observer.hpp"

namespace {

using optcolour::cie::cie1931_observer;
using optcolour::cie::observer_first_nm;
using optcolour::tools::ColourMatchingSamples;

const optcolour::cie::ColourMatching& at(int nm) {
  return cie1931_observer.at(static_cast<std::size_t>(nm - observer_first_nm));
}

// The CIE's 5-nm table as colord-data ships it. Without it the re-derivation cannot
// run: under CI that is a failure, elsewhere the test is skipped with the reason.
class ObserverTableFromFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream cmf(OBSERVER_CMF_FILE);
    if (!cmf) {
      const char* ci = std::getenv("CI");
      const char* reason = OBSERVER_CMF_FILE " is missing: install the package colord-data";
      if (ci != nullptr && std::string_view(ci) == "true") FAIL() << reason;
      GTEST_SKIP() << reason;
    }
    five_nm = optcolour::tools::read_five_nm_samples(cmf);
    ASSERT_TRUE(five_nm.has_value()) << OBSERVER_CMF_FILE << " is not the expected table";
  }
  std::optional<ColourMatchingSamples> five_nm;
};

// The committed table is exactly what the recipe makes of the CIE's file, so neither
// can change without the other.
TEST_F(ObserverTableFromFile, CommittedTableIsWhatTheRecipeProduces) {
  const ColourMatchingSamples derived = optcolour::tools::one_nm_table(*five_nm);
  ASSERT_EQ(derived.y_bar.size(), cie1931_observer.size());
  for (std::size_t i = 0; i < cie1931_observer.size(); ++i) {
    SCOPED_TRACE(observer_first_nm + static_cast<int>(i));
    EXPECT_EQ(cie1931_observer[i].x_bar, derived.x_bar[i]);
    EXPECT_EQ(cie1931_observer[i].y_bar, derived.y_bar[i]);
    EXPECT_EQ(cie1931_observer[i].z_bar, derived.z_bar[i]);
  }
}

// Interpolation adds values between the published ones and changes none of them.
TEST_F(ObserverTableFromFile, EveryFiveNmValueIsTheFilesOwn) {
  for (std::size_t i = 0; i < five_nm->y_bar.size(); ++i) {
    const int nm = observer_first_nm + 5 * static_cast<int>(i);
    SCOPED_TRACE(nm);
    EXPECT_EQ(at(nm).x_bar, five_nm->x_bar[i]);
    EXPECT_EQ(at(nm).y_bar, five_nm->y_bar[i]);
    EXPECT_EQ(at(nm).z_bar, five_nm->z_bar[i]);
  }
}

// Values quoted from the file: the ends, the peaks of the three functions, and the
// zeros of z̄ in the red.
TEST(ObserverTable, HoldsThePublishedValuesAtTheirWavelengths) {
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
    EXPECT_EQ(at(q.nm).x_bar, q.x_bar);
    EXPECT_EQ(at(q.nm).y_bar, q.y_bar);
    EXPECT_EQ(at(q.nm).z_bar, q.z_bar);
  }
}

// The CIE's own check of a 1-nm table of ȳ: its sum is 106.857 (to three decimals).
TEST(ObserverTable, SumOfYBarAtOneNmIs106_857) {
  const double sum = std::accumulate(
      cie1931_observer.begin(), cie1931_observer.end(), 0.0,
      [](double total, const optcolour::cie::ColourMatching& row) { return total + row.y_bar; });
  EXPECT_EQ(std::round(sum * 1000) / 1000, 106.857) << sum;
}

// The 1-nm values of a function sampled at 360, 365, …, 460 nm.
std::vector<double> interpolated(double (*function)(double nm)) {
  std::vector<double> five_nm;
  for (int nm = 360; nm <= 460; nm += 5) five_nm.push_back(function(nm));
  return optcolour::tools::sprague_to_one_nm(five_nm);
}

// Sprague's quintic reproduces every polynomial up to the fourth degree wherever an
// interval has three samples on either side; in the first and last two intervals, which
// lean on the extrapolated samples, it still reproduces a straight line.
TEST(SpragueInterpolation, ReproducesAQuarticInsideAndAStraightLineAtTheEnds) {
  const auto quartic = [](double nm) {
    const double t = (nm - 360) / 100;
    return 0.3 - 0.8 * t + 1.7 * t * t - 0.9 * t * t * t + 0.15 * t * t * t * t;
  };
  const auto line = [](double nm) { return 2.5 - 0.004 * nm; };
  const std::vector<double> of_quartic = interpolated(quartic);
  const std::vector<double> of_line = interpolated(line);
  ASSERT_EQ(of_quartic.size(), 101u);
  for (int nm = 360; nm <= 460; ++nm) {
    SCOPED_TRACE(nm);
    const auto i = static_cast<std::size_t>(nm - 360);
    if (nm >= 370 && nm <= 450) {
      EXPECT_NEAR(of_quartic[i], quartic(nm), 1e-14);
    }
    EXPECT_NEAR(of_line[i], line(nm), 1e-14);
  }
}

}  // namespace
