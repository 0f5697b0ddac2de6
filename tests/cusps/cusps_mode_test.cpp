// The cusps: each the largest chroma at its CIELAB hue (none larger half a unit of L*
// above or below it), at its hue to 1e-7 degrees, the lightest at yellow and the darkest
// at blue; the table's columns and the refusal of a basis without a spectrum.
#include "cusps/cusps_mode.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "colour/cielab.hpp"
#include "colour/lab_hue_limit.hpp"
#include "text_fields.hpp"
#include "written_rows.hpp"

namespace optcolour::cusps {
namespace {

using testing::number;
using testing::split;

std::string cusps_text(const CuspsRequest& request, const cie::CieBasis& basis) {
  return testing::written_by([&](output::Writer& out) {
    return write_cusps(request, *basis.object_colours(), basis.facts().table_name, out);
  });
}

// The chroma of the limit at a CIELAB hue and lightness.
double chroma_at(const colour::ObjectColourSolid& solid, double L, double hue) {
  colour::LabHueLocus locus(solid, colour::luminance_of_lightness(L, 100));
  return static_cast<double>(colour::chroma_of(locus.point_at(hue).lab));
}

TEST(Cusps, EachIsTheLargestChromaAtItsHueLightestAtYellowDarkestAtBlue) {
  const struct {
    const char* observer;
    const char* illuminant;
  } bases[] = {{"1931", "D65"}, {"1964", "A"}};
  for (const auto& named : bases) {
    const auto basis = cie::built_in_basis(cie::observer_of(named.observer), named.illuminant);
    SCOPED_TRACE(basis->facts().table_name);
    const colour::ObjectColourSolid& solid = *basis->object_colours();
    const std::vector<std::string> lines = split(cusps_text({36, output::RowFormat::csv}, *basis), '\n');
    ASSERT_EQ(lines.size(), 1 + 36 + 1u);
    EXPECT_EQ(lines[0], "hue_angle_deg,L,C,a,b,x,y,Y,transitions,bands_nm,basis");
    double lightest_hue = 0;
    double lightest = 0;
    double darkest_hue = 0;
    double darkest = 100;
    for (std::size_t r = 1; r <= 36; ++r) {
      SCOPED_TRACE(lines[r]);
      const std::vector<std::string> cells = split(lines[r], ',');
      ASSERT_EQ(cells.size(), 11u);
      const double hue = 10.0 * static_cast<double>(r - 1);
      EXPECT_EQ(number(cells[0]), hue);
      const double L = number(cells[1]);
      const double C = number(cells[2]);
      EXPECT_NEAR(std::remainder(std::atan2(number(cells[4]), number(cells[3])) * 180 / std::numbers::pi - hue, 360), 0,
                  1e-7);
      EXPECT_NEAR(C, std::hypot(number(cells[3]), number(cells[4])), 1e-12 * C);
      EXPECT_NEAR(L, 116 * std::cbrt(number(cells[7]) / 100) - 16, 1e-10);
      EXPECT_GE(C, chroma_at(solid, L - 0.5, hue));
      EXPECT_GE(C, chroma_at(solid, L + 0.5, hue));
      EXPECT_GE(C + 1e-7, chroma_at(solid, L + 0.001, hue));
      if (L > lightest) {
        lightest = L;
        lightest_hue = hue;
      }
      if (L < darkest) {
        darkest = L;
        darkest_hue = hue;
      }
    }
    EXPECT_GE(lightest_hue, 70);
    EXPECT_LE(lightest_hue, 110);
    EXPECT_GE(darkest_hue, 260);
    EXPECT_LE(darkest_hue, 320);
    EXPECT_GT(lightest - darkest, 40);
  }
}

// Not only the largest nearby: no lightness from 1 to 99 shows a larger chroma at the
// cusp's hue. Under D65 and under F11, whose three narrow lines bend the solid's faces.
TEST(Cusps, EachIsTheLargestChromaOverAllLightnesses) {
  for (const char* illuminant : {"D65", "F11"}) {
    const auto basis = cie::built_in_basis(cie::observer_of("1931"), illuminant);
    SCOPED_TRACE(basis->facts().table_name);
    const colour::ObjectColourSolid& solid = *basis->object_colours();
    const std::vector<std::string> lines = split(cusps_text({8, output::RowFormat::csv}, *basis), '\n');
    ASSERT_EQ(lines.size(), 1 + 8 + 1u);
    for (std::size_t r = 1; r <= 8; ++r) {
      const std::vector<std::string> cells = split(lines[r], ',');
      const double hue = number(cells[0]);
      const double C = number(cells[2]);
      for (double L = 1; L <= 99; L += 2) {
        EXPECT_GE(C + 1e-6, chroma_at(solid, L, hue)) << lines[r] << " L* " << L;
      }
    }
  }
}

TEST(Cusps, JsonLinesHoldTheCsvsNumbers) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "C");
  const std::vector<std::string> csv = split(cusps_text({3, output::RowFormat::csv}, *basis), '\n');
  const std::vector<std::string> json = split(cusps_text({3, output::RowFormat::json_lines}, *basis), '\n');
  ASSERT_EQ(json.size(), 4u);
  const std::vector<std::string> cells = split(csv[1], ',');
  EXPECT_TRUE(json[0].starts_with("{\"hue_angle_deg\":0,\"L\":" + cells[1] + ",\"C\":" + cells[2])) << json[0];
  EXPECT_TRUE(json[0].ends_with(",\"basis\":\"CIE 1931 2°/C\"}")) << json[0];
}

}  // namespace
}  // namespace optcolour::cusps
