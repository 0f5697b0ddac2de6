#include "plot/ab_sections.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"
#include "plot/limit_curves.hpp"

namespace optcolour::plot {
namespace {

struct Rgb {
  int red, green, blue;
};
Rgb rgb_of(const std::string& hex) {
  return {std::stoi(hex.substr(1, 2), nullptr, 16), std::stoi(hex.substr(3, 2), nullptr, 16),
          std::stoi(hex.substr(5, 2), nullptr, 16)};
}

// X, Y, Z back from L*, a*, b* by the CIE's inverse formulas, written out here apart
// from the program's own.
struct Xyz {
  double X, Y, Z;
};
Xyz from_lab(double L, double a, double b, const colour::ExtendedTristimulus& white) {
  const auto inverse = [](double f) {
    constexpr double delta = 6.0 / 29;
    return f > delta ? f * f * f : 3 * delta * delta * (f - 4.0 / 29);
  };
  const double fy = (L + 16) / 116;
  return {static_cast<double>(white.X) * inverse(fy + a / 500), static_cast<double>(white.Y) * inverse(fy),
          static_cast<double>(white.Z) * inverse(fy - b / 200)};
}

struct SectionCase {
  const char* observer;
  const char* illuminant;
  std::vector<double> lightnesses;
};

// Every drawn point is a point of the MacAdam limit at the section's luminance: its a*,
// b* taken back to x, y at Y(L*) under the basis's white lie where the limit at that
// hue round the white, found on its own, lies. Checked at every 23rd point, for several
// bases, lightnesses near both ends among them.
TEST(AbSections, EveryPointLiesOnTheLimitAtItsLightness) {
  const SectionCase cases[] = {
      {"1931", "D65", {20, 50, 80}}, {"1931", "LED-V1", {20, 50, 80}}, {"1964", "A", {1, 99}},
      {"2015-10", "E", {35}},
  };
  for (const SectionCase& c : cases) {
    const auto basis = cie::built_in_basis(cie::observer_of(c.observer), c.illuminant);
    const colour::ObjectColourSolid& solid = *basis->object_colours();
    const colour::ExtendedTristimulus white = solid.white();
    const double white_x = static_cast<double>(white.X / (white.X + white.Y + white.Z));
    const double white_y = static_cast<double>(white.Y / (white.X + white.Y + white.Z));
    for (const AbSection& section : ab_sections(solid, c.lightnesses)) {
      SCOPED_TRACE(std::string(c.observer) + " " + c.illuminant + " L* " + std::to_string(section.lightness));
      ASSERT_EQ(section.points.size(), section.colours.size());
      for (std::size_t i = 0; i < section.points.size(); i += 23) {
        const Xyz xyz = from_lab(section.lightness, section.points[i].a, section.points[i].b, white);
        const double sum = xyz.X + xyz.Y + xyz.Z;
        const double x = xyz.X / sum;
        const double y = xyz.Y / sum;
        const double hue = std::atan2(y - white_y, x - white_x) * 180 / std::numbers::pi;
        const colour::LimitPoint limit = colour::limit_at(solid, xyz.Y, hue < 0 ? hue + 360 : hue);
        const colour::ExtendedChromaticity expected = colour::chromaticity_of(limit.colour);
        EXPECT_NEAR(x, static_cast<double>(expected.x), 1e-9) << "point " << i;
        EXPECT_NEAR(y, static_cast<double>(expected.y), 1e-9) << "point " << i;
      }
    }
  }
}

// The curve is smooth as drawn: no two neighbours (the last and the first among them)
// farther apart in a*, b* than the step for the section's width, which CIELAB's cube
// roots make necessary beyond the first 360 points somewhere on each; near black and
// white, where a section is a sliver a picture of it alone enlarges, as on the others.
TEST(AbSections, NeighboursLieWithinTheStep) {
  EXPECT_EQ(section_step(300), 1.5);
  EXPECT_DOUBLE_EQ(section_step(0.01), 0.00006);
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  for (const AbSection& section :
       ab_sections(*basis->object_colours(), std::vector<double>{0.00001, 5, 20, 50, 80, 95, 99.99999})) {
    SCOPED_TRACE(section.lightness);
    EXPECT_GT(section.points.size(), 360u);
    double widest = 0;
    double a_low = 0, a_high = 0, b_low = 0, b_high = 0;
    for (std::size_t i = 0; i < section.points.size(); ++i) {
      const AbPoint& from = section.points[i];
      const AbPoint& to = section.points[(i + 1) % section.points.size()];
      widest = std::max(widest, std::hypot(to.a - from.a, to.b - from.b));
      a_low = std::min(a_low, from.a);
      a_high = std::max(a_high, from.a);
      b_low = std::min(b_low, from.b);
      b_high = std::max(b_high, from.b);
    }
    EXPECT_LE(widest, section_step(std::max(a_high - a_low, b_high - b_low)));
    // The points begin at the hue of +x round the white; the purples come late.
    EXPECT_GT(section.purples, section.points.size() / 2);
    EXPECT_LT(section.purples, section.points.size());
  }
}

// Given in any order, the sections come ordered by L*, coloured from the limits'
// palette in that order; each point's own colour is its colour's: the point of each
// section nearest the CIELAB hue of red (40°) has more red than green or blue, that of
// yellow (95°) more red and green than blue, that of green (165°) more green than red
// and that of blue (280°) more blue than red or green.
TEST(AbSections, OrderedByLightnessEachPointInItsColour) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "D65");
  const std::vector<AbSection> sections = ab_sections(*basis->object_colours(), std::vector<double>{80, 20, 50});
  ASSERT_EQ(sections.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(sections[i].lightness, (std::vector<double>{20, 50, 80})[i]);
    EXPECT_EQ(sections[i].colour, limit_colour(i, 3));
  }
  for (const AbSection& section : sections) {
    SCOPED_TRACE(section.lightness);
    const auto nearest = [&](double hue) {
      std::size_t found = 0;
      double closest = 360;
      for (std::size_t i = 0; i < section.points.size(); ++i) {
        const double at = std::atan2(section.points[i].b, section.points[i].a) * 180 / std::numbers::pi;
        const double off = std::abs(std::remainder(at - hue, 360.0));
        if (off < closest) {
          closest = off;
          found = i;
        }
      }
      return rgb_of(section.colours[found]);
    };
    const Rgb red = nearest(40);
    EXPECT_GT(red.red, std::max(red.green, red.blue));
    const Rgb yellow = nearest(95);
    EXPECT_GT(std::min(yellow.red, yellow.green), yellow.blue);
    const Rgb green = nearest(165);
    EXPECT_GT(green.green, green.red);
    const Rgb blue = nearest(280);
    EXPECT_GT(blue.blue, std::max(blue.red, blue.green));
  }
}

}  // namespace
}  // namespace optcolour::plot
