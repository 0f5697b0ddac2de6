// How a user's spectrum is filled in between its points: Sprague's quintic where the
// points are 5 nm or more apart at one step, straight lines otherwise.
#include "cie/spectrum_points.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cie/cie_basis.hpp"
#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"

namespace optcolour::cie {
namespace {

const SpectralGrid grid = observer_of("1931").grid();

std::vector<SpectrumPoint> points_of(double (*spectrum)(double), double first, double last, double step) {
  std::vector<SpectrumPoint> points;
  for (double nm = first; nm <= last; nm += step) points.push_back({nm, spectrum(nm)});
  return points;
}

std::vector<double> samples_of(const std::vector<SpectrumPoint>& points, Interpolation interpolation) {
  auto sampled = sampled_spectrum(points, grid, interpolation);
  EXPECT_EQ(sampled.index(), 0u) << std::get<1>(sampled);
  return std::get<0>(sampled).samples;
}

double at(const std::vector<double>& samples, int nm) { return samples.at(static_cast<std::size_t>(nm - grid.first_nm)); }

double cubic(double nm) {
  const double t = (nm - 580) / 200;
  return 2 + t - 0.5 * t * t + 0.3 * t * t * t;
}

// A cubic is Sprague's own wherever the six points around an interval are the file's
// (two intervals in from either end); straight lines miss it by some 1e-4.
TEST(SpectrumPoints, SpragueFollowsACubicThatLinesMiss) {
  for (const double step : {5.0, 10.0}) {
    SCOPED_TRACE(step);
    const std::vector<SpectrumPoint> points = points_of(cubic, 380, 780, step);
    const std::vector<double> sprague = samples_of(points, Interpolation::automatic);
    EXPECT_EQ(sprague, samples_of(points, Interpolation::sprague));
    const std::vector<double> linear = samples_of(points, Interpolation::linear);
    double sprague_off = 0, linear_off = 0;
    for (int nm = 380 + 2 * static_cast<int>(step); nm <= 780 - 2 * static_cast<int>(step); ++nm) {
      sprague_off = std::max(sprague_off, std::fabs(at(sprague, nm) - cubic(nm)));
      linear_off = std::max(linear_off, std::fabs(at(linear, nm) - cubic(nm)));
    }
    EXPECT_LT(sprague_off, 1e-13);
    EXPECT_GT(linear_off, 1e-5);
    // Through every point, and its end values kept beyond the points.
    for (const SpectrumPoint& point : points) EXPECT_NEAR(at(sprague, static_cast<int>(point.nm)), point.value, 1e-15);
    EXPECT_EQ(at(sprague, 360), cubic(380));
    EXPECT_EQ(at(sprague, 830), cubic(780));
  }
}

// Points 1 nm apart, or at steps that differ, are joined by straight lines unless Sprague
// is asked for, which needs one step and six points.
TEST(SpectrumPoints, LinesWhereThePointsAreCloseOrUneven) {
  const std::vector<SpectrumPoint> fine = points_of(cubic, 380, 780, 1);
  EXPECT_EQ(samples_of(fine, Interpolation::automatic), samples_of(fine, Interpolation::linear));
  std::vector<SpectrumPoint> uneven = points_of(cubic, 380, 780, 10);
  uneven[5].nm += 1;
  uneven[5].value = cubic(uneven[5].nm);
  EXPECT_EQ(samples_of(uneven, Interpolation::automatic), samples_of(uneven, Interpolation::linear));
  for (const auto& points : {uneven, points_of(cubic, 380, 780, 100)}) {
    const auto refused = sampled_spectrum(points, grid, Interpolation::sprague);
    ASSERT_EQ(refused.index(), 1u);
    EXPECT_EQ(std::get<1>(refused), "Sprague interpolation needs at least six points at one step");
  }
}

// A narrow line overshoots below zero beside it; a spectrum has no negative power.
TEST(SpectrumPoints, SpragueIsClippedAtZero) {
  std::vector<SpectrumPoint> points = points_of([](double) { return 0.0; }, 380, 780, 10);
  points[20].value = 1;  // 580 nm
  const std::vector<double> sprague = samples_of(points, Interpolation::sprague);
  EXPECT_TRUE(std::all_of(sprague.begin(), sprague.end(), [](double s) { return s >= 0; }));
  // Between the points the quintic is exactly 0 nowhere but where it was cut off.
  int cut = 0;
  for (int nm = 551; nm < 610; ++nm) cut += nm % 10 != 0 && at(sprague, nm) == 0;
  EXPECT_GT(cut, 0);
  EXPECT_GT(at(sprague, 579), 0.9);
}

// A smooth lamp with a narrow blue line, given at 1 nm and at 10 nm: the limit at Y = 50
// from the 10-nm file moves by some 2e-4 from the 1-nm file's filled in by Sprague, by
// some 3e-3 filled in by straight lines.
double blue_led(double nm) {
  return std::exp(-0.5 * std::pow((nm - 450) / 10, 2)) + 0.55 * std::exp(-0.5 * std::pow((nm - 565) / 45, 2));
}

TEST(SpectrumPoints, ATenNanometreLampGivesTheLimitsOfItsOneNanometreFile) {
  const Observer& observer = observer_of("1931");
  const auto limit_chromaticities = [&](const std::vector<SpectrumPoint>& points, Interpolation interpolation) {
    const auto basis = CieBasis::make(observer, Illuminant{"lamp", samples_of(points, interpolation), {}});
    const colour::ObjectColourSolid& solid = *std::get<0>(basis)->object_colours();
    std::vector<colour::ExtendedChromaticity> found;
    for (int degrees = 0; degrees < 360; degrees += 15) {
      found.push_back(colour::chromaticity_of(colour::limit_at(solid, 50, degrees).colour));
    }
    return found;
  };
  const auto farthest = [](const auto& a, const auto& b) {
    long double most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      most = std::max({most, std::fabs(a[i].x - b[i].x), std::fabs(a[i].y - b[i].y)});
    }
    return static_cast<double>(most);
  };
  const auto one_nm = limit_chromaticities(points_of(blue_led, 380, 780, 1), Interpolation::automatic);
  const std::vector<SpectrumPoint> ten_nm = points_of(blue_led, 380, 780, 10);
  EXPECT_LT(farthest(one_nm, limit_chromaticities(ten_nm, Interpolation::automatic)), 3e-4);
  EXPECT_GT(farthest(one_nm, limit_chromaticities(ten_nm, Interpolation::linear)), 1e-3);
}

}  // namespace
}  // namespace optcolour::cie
