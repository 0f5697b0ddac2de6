// The limits at CIELAB hue angles: how h_ab turns along the sections of every built-in
// basis, the outermost point where a section folds, and a ring's points showing their
// hues on the limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "cie/built_in_illuminants.hpp"
#include "cie/observer.hpp"
#include "colour/cielab.hpp"
#include "colour/lab_hue_limit.hpp"
#include "colour/limit_locus.hpp"

namespace optcolour::colour {
namespace {

// Along 720 x, y hues of the limit at dark, middle and light L*, h_ab turns once around
// in all; from L* 10 to 90 it rises at every step. Near black and white it may fall over
// a few degrees (where the limit runs along the solid's flat face), but never by more
// than ten. On every observer under every built-in illuminant.
TEST(CielabHue, TurnsOnceAroundEverySectionOfEveryBasis) {
  for (const cie::Observer& observer : cie::observers()) {
    for (const auto& built_in : cie::built_in_illuminants()) {
      const auto basis = cie::built_in_basis(observer, built_in.name);
      const ObjectColourSolid& solid = *basis->object_colours();
      for (const extended L : {0.5L, 10.0L, 30.0L, 60.0L, 90.0L, 99.5L}) {
        SCOPED_TRACE(std::string(basis->facts().table_name) + " L* " + std::to_string(static_cast<double>(L)));
        const std::vector<LimitPoint> section = limit_locus(solid, luminance_of_lightness(L, 100), 720);
        extended turned = 0;
        extended smallest_step = 360;
        extended previous = hue_angle_of(cielab(section.back().colour, solid.white()));
        for (const LimitPoint& point : section) {
          const extended h = hue_angle_of(cielab(point.colour, solid.white()));
          const extended step = std::remainder(h - previous, extended{360});
          smallest_step = std::min(smallest_step, step);
          turned += step;
          previous = h;
        }
        EXPECT_GT(smallest_step, L >= 10 && L <= 90 ? 0 : -10);
        EXPECT_NEAR(static_cast<double>(turned), 360, 1e-9);
      }
    }
  }
}

// Where the section folds, a CIELAB hue meets it three times and the ring takes the
// outermost: no point of a dense x, y scan between two samples whose h_ab brackets the
// hue lies farther out (its chroma, straight between the samples, within 0.1 %). Dark
// and light sections that fold, and a middle one that does not.
TEST(CielabHue, WhereTheSectionFoldsTheRingTakesTheOutermostPoint) {
  const struct {
    const char* observer;
    const char* illuminant;
    extended L;
  } cases[] = {{"1931", "E", 0.5L}, {"1931", "F4", 2}, {"1931", "D93", 98}, {"1964", "A", 1}, {"1931", "D65", 50}};
  for (const auto& c : cases) {
    const auto basis = cie::built_in_basis(cie::observer_of(c.observer), c.illuminant);
    SCOPED_TRACE(std::string(basis->facts().table_name) + " L* " + std::to_string(static_cast<double>(c.L)));
    const ObjectColourSolid& solid = *basis->object_colours();
    const extended Y = luminance_of_lightness(c.L, 100);
    const std::vector<LimitPoint> scan = limit_locus(solid, Y, 2880);
    std::vector<Cielab> scanned;
    for (const LimitPoint& point : scan) scanned.push_back(cielab(point.colour, solid.white()));
    const std::vector<LabHuePoint> ring = lab_hue_ring(solid, Y, 360);
    int folded = 0;
    for (std::size_t j = 0; j < ring.size(); ++j) {
      const extended hue = LimitLocus::hue_of(static_cast<long>(j), 360);
      int crossings = 0;
      extended outermost = 0;
      for (std::size_t k = 0; k < scanned.size(); ++k) {
        const Cielab& from = scanned[k];
        const Cielab& to = scanned[(k + 1) % scanned.size()];
        const extended from_off = std::remainder(hue_angle_of(from) - hue, extended{360});
        const extended to_off = std::remainder(hue_angle_of(to) - hue, extended{360});
        if ((from_off < 0) == (to_off < 0) || std::abs(from_off - to_off) > 90) continue;
        ++crossings;
        const extended share = from_off / (from_off - to_off);
        outermost = std::max(outermost, chroma_of(from) + share * (chroma_of(to) - chroma_of(from)));
      }
      folded += crossings > 1;
      EXPECT_GE(static_cast<double>(chroma_of(ring[j].lab)), static_cast<double>(outermost) * (1 - 1e-3)) << j;
    }
    EXPECT_EQ(folded > 0, c.L < 10 || c.L > 90);
  }
}

// A ring of CIELAB hues: each point's h_ab within 1e-9 degrees of its own, its L* that
// of the ring, on the same limit as the x, y locus at its x, y hue; chroma and hue
// helpers by hand.
TEST(CielabHue, ARingShowsItsHuesOnTheLimit) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  const ObjectColourSolid& solid = *basis->object_colours();
  for (const extended L : {1.0L, 50.0L, 99.0L}) {
    const extended Y = luminance_of_lightness(L, 100);
    const std::vector<LabHuePoint> ring = lab_hue_ring(solid, Y, 90);
    ASSERT_EQ(ring.size(), 90u);
    for (std::size_t j = 0; j < ring.size(); ++j) {
      const extended requested = LimitLocus::hue_of(static_cast<long>(j), 90);
      EXPECT_NEAR(static_cast<double>(std::remainder(hue_angle_of(ring[j].lab) - requested, extended{360})), 0, 1e-9);
      EXPECT_NEAR(static_cast<double>(ring[j].lab.L), static_cast<double>(L), 1e-10);
      const LimitPoint direct = limit_at(solid, Y, ring[j].xy_degrees);
      EXPECT_NEAR(static_cast<double>(direct.colour.X), static_cast<double>(ring[j].point.colour.X), 1e-9);
      EXPECT_NEAR(static_cast<double>(direct.colour.Z), static_cast<double>(ring[j].point.colour.Z), 1e-9);
    }
  }
  EXPECT_EQ(chroma_of({50, 3, 4}), 5);
  EXPECT_NEAR(static_cast<double>(hue_angle_of({50, 0, -2})), 270, 1e-15);
  EXPECT_NEAR(static_cast<double>(luminance_of_lightness(50, 100)), 18.418651851244416, 1e-13);
  EXPECT_NEAR(static_cast<double>(luminance_of_lightness(8, 100)), 8 * 100 * 27.0 / 24389, 1e-13);
}

}  // namespace
}  // namespace optcolour::colour
