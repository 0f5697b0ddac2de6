// The limits table: its rows against what they claim (their own bands integrated by the
// CIE room, the requested Y and hue angles), CSV and JSON Lines alike, and the ways the
// mode ends.
#include "limits/limits_mode.hpp"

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
#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"
#include "colour/tristimulus_vectors.hpp"
#include "limits/limit_rows.hpp"
#include "program_run.hpp"
#include "text_fields.hpp"
#include "written_rows.hpp"
#include "weighted_integrals.hpp"

namespace optcolour::limits {
namespace {

using testing::number;
using testing::split;

std::string number_text(extended value) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, static_cast<double>(value)).ptr};
}

// The table as written, read back from the file it went to.
std::string limits_text(const LimitsRequest& request, const cie::CieBasis& basis) {
  return testing::written_by([&](output::Writer& out) {
    return write_limits(request, *basis.object_colours(), basis.facts().table_name, out);
  });
}

// The bands of "360-440.5 557.1-830".
std::vector<colour::Band> bands_of_text(const std::string& text) {
  std::vector<colour::Band> bands;
  for (const std::string& band : split(text, ' ')) {
    const std::size_t dash = band.find('-');
    bands.push_back({number(std::string_view(band).substr(0, dash)), number(std::string_view(band).substr(dash + 1))});
  }
  return bands;
}

// The colour that a row's bands reflect, integrated by the second integrator, in percent
// of the white.
colour::ExtendedTristimulus colour_of_bands(const std::string& text, const test::WeightedIntegrals& integrals) {
  const extended k = 100 / integrals.whole().Y;
  colour::ExtendedTristimulus integrated{0, 0, 0};
  for (const colour::Band& band : bands_of_text(text)) {
    integrated = integrated + k * (integrals.up_to(band.to) - integrals.up_to(band.from));
  }
  return integrated;
}

// Each row holds what it claims: its Y and hue angle, x and y of its X, Y, Z, which are
// the integral of its own bands by a second integrator, its transitions the edges
// inside the spectrum; L depends on Y alone: 116·∛(Y/100) − 16.
TEST(LimitsTable, EachRowIsTheIntegralOfItsOwnBandsAtItsYAndHue) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "C");
  LimitsRequest request{{5, 50}, 8, output::RowFormat::csv};
  const std::vector<std::string> lines = split(limits_text(request, *basis), '\n');
  ASSERT_EQ(lines.size(), 1 + 16 + 1u);
  EXPECT_EQ(lines[0], "luminance_factor,hue_angle_deg,x,y,X,Y,Z,L,a,b,C,h,transitions,bands_nm,basis");
  EXPECT_EQ(lines.back(), "");
  const test::WeightedIntegrals integrals(*basis);
  for (std::size_t r = 1; r <= 16; ++r) {
    SCOPED_TRACE(lines[r]);
    const std::vector<std::string> cells = split(lines[r], ',');
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(cells[14], "CIE 1931 2°/C");
    const double Y = r <= 8 ? 5 : 50;
    EXPECT_EQ(number(cells[0]), Y);
    EXPECT_EQ(number(cells[1]), 45.0 * static_cast<double>((r - 1) % 8));
    const double X = number(cells[4]);
    const double Z = number(cells[6]);
    EXPECT_NEAR(number(cells[5]), Y, 1e-9 * Y);
    EXPECT_NEAR(number(cells[2]), X / (X + number(cells[5]) + Z), 1e-15);
    EXPECT_NEAR(number(cells[3]), number(cells[5]) / (X + number(cells[5]) + Z), 1e-15);
    EXPECT_NEAR(number(cells[7]), 116 * std::cbrt(Y / 100) - 16, 1e-12);
    EXPECT_NEAR(number(cells[10]), std::hypot(number(cells[8]), number(cells[9])), 1e-12);
    EXPECT_NEAR(std::remainder(number(cells[11]) - std::atan2(number(cells[9]), number(cells[8])) * 180 / std::numbers::pi,
                               360),
                0, 1e-12);
    const colour::ExtendedTristimulus integrated = colour_of_bands(cells[13], integrals);
    int edges = 0;
    for (const colour::Band& band : bands_of_text(cells[13])) edges += (band.from > 360) + (band.to < 830);
    EXPECT_NEAR(static_cast<double>(integrated.X), X, 1e-9);
    EXPECT_NEAR(static_cast<double>(integrated.Y), number(cells[5]), 1e-9);
    EXPECT_NEAR(static_cast<double>(integrated.Z), Z, 1e-9);
    EXPECT_EQ(number(cells[12]), edges);
  }
}

// At CIELAB hue angles every row's a*, b* shows the requested h_ab within 1e-7 degrees,
// at the row's L*; its bands integrated by a second integrator give its X, Y, Z, and the
// limit at its own x, y hue angle is the same colour: it lies on the true limit as the
// x, y rows do. Dark, middle and light sections, 1931 under D65 and E, 1964 under A,
// 2015 10° under F11 and LED-V1.
TEST(LimitsTable, AtCielabHuesEachRowShowsItsHueAndLiesOnTheLimit) {
  const struct {
    const char* observer;
    const char* illuminant;
  } bases[] = {{"1931", "D65"}, {"1931", "E"}, {"1964", "A"}, {"2015-10", "F11"}, {"2015-10", "LED-V1"}};
  for (const auto& named : bases) {
    const auto basis = cie::built_in_basis(cie::observer_of(named.observer), named.illuminant);
    SCOPED_TRACE(basis->facts().table_name);
    const colour::ObjectColourSolid& solid = *basis->object_colours();
    const std::vector<double> luminance_factors{0.01, 3, 18, 60, 97};
    LimitsRequest request{luminance_factors, 24, output::RowFormat::csv, HueSpace::lab};
    const std::vector<std::string> lines = split(limits_text(request, *basis), '\n');
    ASSERT_EQ(lines.size(), 1 + 5 * 24 + 1u);
    const test::WeightedIntegrals integrals(*basis);
    const colour::ExtendedChromaticity white = colour::chromaticity_of(solid.white());
    for (std::size_t r = 1; r <= 5 * 24; ++r) {
      SCOPED_TRACE(lines[r]);
      const std::vector<std::string> cells = split(lines[r], ',');
      ASSERT_EQ(cells.size(), 15u);
      const double Y = luminance_factors[(r - 1) / 24];
      const double requested = 15.0 * static_cast<double>((r - 1) % 24);
      EXPECT_EQ(number(cells[1]), requested);
      const double a = number(cells[8]);
      const double b = number(cells[9]);
      EXPECT_NEAR(std::remainder(std::atan2(b, a) * 180 / std::numbers::pi - requested, 360), 0, 1e-7);
      EXPECT_NEAR(std::remainder(number(cells[11]) - requested, 360), 0, 1e-7);
      EXPECT_NEAR(number(cells[10]), std::hypot(a, b), 1e-12 * number(cells[10]));
      EXPECT_NEAR(number(cells[7]), static_cast<double>(colour::cielab({0, Y, 0}, solid.white()).L), 1e-11);
      EXPECT_NEAR(number(cells[5]), Y, 1e-9 * Y);
      const colour::ExtendedTristimulus integrated = colour_of_bands(cells[13], integrals);
      EXPECT_NEAR(static_cast<double>(integrated.X), number(cells[4]), 1e-7);
      EXPECT_NEAR(static_cast<double>(integrated.Y), number(cells[5]), 1e-7);
      EXPECT_NEAR(static_cast<double>(integrated.Z), number(cells[6]), 1e-7);
      const extended xy_hue =
          std::atan2(number(cells[3]) - white.y, number(cells[2]) - white.x) * 180 / std::numbers::pi_v<extended>;
      const colour::LimitPoint again = colour::limit_at(solid, Y, xy_hue < 0 ? xy_hue + 360 : xy_hue);
      EXPECT_NEAR(static_cast<double>(again.colour.X), number(cells[4]), 1e-8 * (1 + number(cells[4])));
      EXPECT_NEAR(static_cast<double>(again.colour.Z), number(cells[6]), 1e-8 * (1 + number(cells[6])));
    }
  }
}

// On the flat face of 1931 beyond 699 nm the solver's slivers are listed as one band:
// under E at Y = 5 the purple at 237° lists 3 edges where the slivers made 77, and every
// row's bands, integrated by a second integrator, give its X, Y, Z within 1e-7.
TEST(LimitsTable, OnTheFlatFaceOneBandWithFewEdgesGivesTheRowsColour) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "E");
  const std::vector<std::string> lines =
      split(limits_text({{5}, 360, output::RowFormat::csv}, *basis), '\n');
  ASSERT_EQ(lines.size(), 1 + 360 + 1u);
  const test::WeightedIntegrals integrals(*basis);
  for (std::size_t r = 1; r <= 360; ++r) {
    SCOPED_TRACE(lines[r]);
    const std::vector<std::string> cells = split(lines[r], ',');
    ASSERT_EQ(cells.size(), 15u);
    const colour::ExtendedTristimulus integrated = colour_of_bands(cells[13], integrals);
    EXPECT_NEAR(static_cast<double>(integrated.X), number(cells[4]), 1e-7);
    EXPECT_NEAR(static_cast<double>(integrated.Y), number(cells[5]), 1e-7);
    EXPECT_NEAR(static_cast<double>(integrated.Z), number(cells[6]), 1e-7);
    EXPECT_LE(number(cells[12]), 10);
    if (number(cells[1]) == 237) {
      EXPECT_EQ(number(cells[12]), 3);
    }
  }
}

// The CIE's two branches of f, against hand values: half the white has L = 116·∛0.5 − 16
// and no hue; a thousandth of it lies on the straight branch, L = (29/3)³·0.001.
TEST(LimitsTable, CielabOfHandValues) {
  const colour::ExtendedTristimulus white{98.07, 100, 118.23};
  const colour::Cielab half = colour::cielab({49.035L, 50, 59.115L}, white);
  EXPECT_NEAR(static_cast<double>(half.L), 76.06926101415557, 1e-13);
  EXPECT_NEAR(static_cast<double>(half.a), 0, 1e-13);
  EXPECT_NEAR(static_cast<double>(half.b), 0, 1e-13);
  const colour::Cielab dark = colour::cielab({0.09807L, 0.1L, 0.11823L}, white);
  EXPECT_NEAR(static_cast<double>(dark.L), 24389.0 / 27 * 0.001, 1e-13);
}

// JSON Lines: one object a row, the same keys in the same order and the same numbers;
// the bands a list of [from, to] pairs, the basis a string.
TEST(LimitsTable, JsonLinesHoldTheSameCells) {
  const auto basis = cie::built_in_basis(cie::observer_of("1964"), "D65");
  const std::vector<std::string> csv =
      split(limits_text({{30}, 6, output::RowFormat::csv}, *basis), '\n');
  const std::vector<std::string> json =
      split(limits_text({{30}, 6, output::RowFormat::json_lines}, *basis), '\n');
  ASSERT_EQ(json.size(), 7u);
  const std::vector<std::string> names = split(csv[0], ',');
  for (std::size_t r = 0; r < 6; ++r) {
    const std::vector<std::string> cells = split(csv[r + 1], ',');
    std::string expected = "{";
    for (std::size_t c = 0; c < names.size(); ++c) {
      if (c > 0) expected += ',';
      std::string cell = cells[c];
      if (c == 13) {
        std::string pairs;
        for (const colour::Band& band : bands_of_text(cell)) {
          pairs += std::string(pairs.empty() ? "" : ",") + "[" + number_text(band.from) + "," + number_text(band.to) + "]";
        }
        cell = "[" + pairs + "]";
      }
      if (c == 14) cell = "\"" + cell + "\"";
      expected += "\"" + names[c] + "\":" + cell;
    }
    EXPECT_EQ(json[r], expected + "}");
  }
}

// The points of the closing note: 1931 2° under C at Y = 50 and the hue angles 0, 90,
// 180 and 270 degrees. At half the white the two-transition colours are the limit; x, y
// are those tools/cie_reference.py integrates, in fractions, from the bands written (C
// the CIE's own table, tools/cie15_illuminants_B_C_5nm.csv, given to it as a .sp file).
TEST(LimitsTable, TheClosingNotesPointsAtHalfTheWhiteUnderC) {
  const auto basis = cie::built_in_basis(cie::observer_of("1931"), "C");
  const std::vector<std::string> lines =
      split(limits_text({{50}, 4, output::RowFormat::csv}, *basis), '\n');
  const struct {
    double x;
    double y;
    const char* bands;
  } expected[] = {
      {0.47251325162078534, 0.31621904181441135, "360-440.4483834288181 557.0997519691955-830"},
      {0.3100903672998014, 0.6757976802134555, "520.0286923293444-575.9607349169622"},
      {0.14766748297881777, 0.3162190418144115, "440.4483834288181-557.0997519691955"},
      {0.31009036729980144, 0.2063984766272026, "360-520.0286923293444 575.9607349169622-830"},
  };
  for (std::size_t r = 0; r < 4; ++r) {
    const std::vector<std::string> cells = split(lines[r + 1], ',');
    EXPECT_NEAR(number(cells[2]), expected[r].x, 1e-15) << r;
    EXPECT_NEAR(number(cells[3]), expected[r].y, 1e-15) << r;
    const std::vector<colour::Band> bands = bands_of_text(cells[13]);
    const std::vector<colour::Band> reference = bands_of_text(expected[r].bands);
    ASSERT_EQ(bands.size(), reference.size()) << r;
    for (std::size_t b = 0; b < bands.size(); ++b) {
      EXPECT_NEAR(static_cast<double>(bands[b].from), static_cast<double>(reference[b].from), 1e-9);
      EXPECT_NEAR(static_cast<double>(bands[b].to), static_cast<double>(reference[b].to), 1e-9);
    }
  }
}

// Bands in CSV as "from-to" joined by blanks; in JSON as a list of [from, to] pairs.
TEST(LimitsTable, BandsAsTextAndAsPairs) {
  struct Case {
    std::vector<std::pair<double, double>> bands;
    std::string csv;
    std::string json;
  };
  const Case cases[] = {
      {{{440.448, 557.1}}, "440.448-557.1", "[[440.448,557.1]]"},
      {{{360, 430}, {600.25, 830}}, "360-430 600.25-830", "[[360,430],[600.25,830]]"},
      {{}, "", "[]"},
  };
  constexpr std::string_view columns[] = {"bands_nm"};
  for (const Case& c : cases) {
    std::string csv;
    output::RowWriter(output::RowFormat::csv, columns, csv).ranges(c.bands);
    EXPECT_EQ(csv, c.csv);
    std::string json;
    output::RowWriter(output::RowFormat::json_lines, columns, json).ranges(c.bands);
    EXPECT_EQ(json, "{\"bands_nm\":" + c.json);
  }
}

// The whole program: on CIE 1931 2° under E without options; a standard output that
// cannot be written ends it with status 1 and the system's message; a reader that has
// gone is an end.
TEST(LimitsProgram, WritesTheTableAndEndsAsOutputAllows) {
  const testing::CommandRun run = testing::run_command({"limits", "50", "--points", "4"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.errors, "");
  const std::vector<std::string> lines = split(run.output, '\n');
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_TRUE(lines[1].starts_with("50,0,")) << lines[1];
  EXPECT_TRUE(lines[4].starts_with("50,270,")) << lines[4];
  const auto basis = cie::built_in_basis();
  const std::string first_row = split(limits_text({{50}, 4, output::RowFormat::csv}, *basis), '\n')[1];
  EXPECT_EQ(lines[1], first_row);

  const testing::CommandRun full = testing::run_command({"limits", "50"}, testing::CommandOutput::full_device);
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_EQ(full.errors, "optcolour limits: cannot write the limits to standard output: No space left on device\n");
  const testing::CommandRun gone = testing::run_command({"limits", "50"}, testing::CommandOutput::pipe_without_reader);
  EXPECT_EQ(gone.exit_status, 0);
  EXPECT_EQ(gone.errors, "");
}

}  // namespace
}  // namespace optcolour::limits
