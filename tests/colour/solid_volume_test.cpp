// The volume of the solid against an integration of its own written here: the sections'
// areas as ½∫C*² dh over 720 CIELAB hues (the trapezoid rule, exact for a smooth periodic
// chroma far beyond the polygons' accuracy), integrated over L* = 50·(1 − cos πu) by
// Gauss–Legendre in u, which gathers nodes near both poles where the sections vanish.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "cie/observer.hpp"
#include "colour/cielab.hpp"
#include "colour/lab_hue_limit.hpp"
#include "colour/solid_volume.hpp"

namespace optcolour::colour {
namespace {

constexpr extended pi = std::numbers::pi_v<extended>;

struct Node {
  extended u;
  extended weight;
};

// The Gauss–Legendre nodes and weights of `count` points on [0, 1].
std::vector<Node> gauss_legendre(int count) {
  std::vector<Node> nodes;
  for (int i = 1; i <= count; ++i) {
    extended x = std::cos(pi * (i - 0.25L) / (count + 0.5L));
    extended slope = 0;
    for (int step = 0; step < 100; ++step) {
      extended p0 = 1;
      extended p1 = x;
      for (int n = 2; n <= count; ++n) {
        const extended p2 = ((2 * n - 1) * x * p1 - (n - 1) * p0) / n;
        p0 = p1;
        p1 = p2;
      }
      slope = count * (x * p1 - p0) / (x * x - 1);
      const extended dx = p1 / slope;
      x -= dx;
      if (std::abs(dx) < 1e-19L) break;
    }
    nodes.push_back({(1 - x) / 2, 1 / ((1 - x * x) * slope * slope)});
  }
  return nodes;
}

extended independent_volume(const ObjectColourSolid& solid) {
  extended volume = 0;
  for (const Node& node : gauss_legendre(40)) {
    const extended L = 50 * (1 - std::cos(pi * node.u));
    const extended dL = 50 * pi * std::sin(pi * node.u);
    extended squares = 0;
    const std::vector<LabHuePoint> ring = lab_hue_ring(solid, luminance_of_lightness(L, 100), 720);
    for (const LabHuePoint& point : ring) squares += chroma_of(point.lab) * chroma_of(point.lab);
    volume += node.weight * dL * (pi / 720) * squares;
  }
  return volume;
}

// Under D65 the volume approaches the independent one as rings and points double, the
// default within 0.1 % of it, and each estimated error brackets the difference.
TEST(SolidVolume, ConvergesToAnIndependentIntegrationWithinItsEstimatedError) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  const ObjectColourSolid& solid = *basis->object_colours();
  const extended reference = independent_volume(solid);
  extended last_difference = reference;
  for (const auto& [steps, points] : {std::pair{24L, 90L}, {49L, 180L}, {99L, 360L}}) {
    SCOPED_TRACE(std::to_string(steps) + " x " + std::to_string(points));
    const SolidVolume found = solid_volume(solid, steps, points);
    const extended difference = std::abs(found.volume - reference);
    EXPECT_LT(difference, last_difference);
    EXPECT_LE(difference, found.estimated_error);
    last_difference = difference;
  }
  EXPECT_LT(last_difference, 1e-3L * reference);
}

// Another observer under a lamp whose light is mostly blue and red: the default still
// within 0.1 % of the independent volume and within its estimated error.
TEST(SolidVolume, AgreesUnderAnotherObserverAndLamp) {
  const auto basis = cie::built_in_basis(cie::observer_of("2015-10"), "LED-V1");
  const ObjectColourSolid& solid = *basis->object_colours();
  const extended reference = independent_volume(solid);
  const SolidVolume found = solid_volume(solid, 99, 360);
  EXPECT_LT(std::abs(found.volume - reference), 1e-3L * reference);
  EXPECT_LE(std::abs(found.volume - reference), found.estimated_error);
}

}  // namespace
}  // namespace optcolour::colour
