/*
 * Turns a set of luminance factors into MacAdam limit curves, then draws them and their labels.
 * limit_curves sorts the factors and samples each limit's locus at points_per_curve hue steps,
 * turning each point into a stored chromaticity. limit_colour gives each curve a palette colour by
 * its rank in Y. draw_limit_curves registers every curve with the placement, so it must run before
 * draw_limit_labels. That way the labels, drawn only for the curves named_limits picks, keep off
 * every curve.
 */
#include "plot/limit_curves.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"
#include "plot/curve_labels.hpp"
#include "plot/plot_canvas.hpp"
#include "plot/plot_styles.hpp"
#include "plot/shown_number.hpp"

namespace optcolour::plot {
namespace {

constexpr int points_per_curve = 360;

// Dark enough for a thin line and small text on white, none grey or black as the full
// colours and the locus are, and the lowest Y, which runs along the purple line, red
// rather than its purple.
constexpr std::array<std::array<int, 3>, 7> palette{{{0xb2, 0x18, 0x2b},
                                                     {0xe0, 0x5a, 0x0c},
                                                     {0xa8, 0x7a, 0x00},
                                                     {0x4d, 0x92, 0x21},
                                                     {0x1b, 0x9e, 0x77},
                                                     {0x32, 0x88, 0xbd},
                                                     {0x5e, 0x4f, 0xa2}}};

// Each component lies between two palette entries, so it rounds into 0–255 and always gives
// exactly two hex digits.
std::string hex_colour(const std::array<double, 3>& rgb) {
  constexpr char digits[] = "0123456789abcdef";
  std::string text = "#";
  for (const double component : rgb) {
    const int value = static_cast<int>(std::lround(component));
    text += digits[value / 16];
    text += digits[value % 16];
  }
  return text;
}

}  // namespace

std::string limit_colour(std::size_t index, std::size_t count) {
  // The rank is spread over the palette's six gaps: with count 4, index 1 gives along 2
  // (palette[2] exactly), and index 3 gives 6.
  const double along = count < 2 ? 0.0
                                 : static_cast<double>(index) / static_cast<double>(count - 1) *
                                       static_cast<double>(palette.size() - 1);
  // Clamping to the last gap lets the highest index land on the last colour (from 5, share 1)
  // rather than read past the palette.
  const std::size_t from = std::min(static_cast<std::size_t>(along), palette.size() - 2);
  const double share = along - static_cast<double>(from);
  std::array<double, 3> rgb{};
  for (std::size_t c = 0; c < 3; ++c) {
    rgb[c] = palette[from][c] + share * (palette[from + 1][c] - palette[from][c]);
  }
  return hex_colour(rgb);
}

std::vector<std::size_t> named_limits(std::size_t count) {
  std::vector<std::size_t> named;
  if (count <= most_limits_named) {
    for (std::size_t i = 0; i < count; ++i) named.push_back(i);
    return named;
  }
  for (std::size_t k = 0; k < most_limits_named; ++k) {
    // Rounds k·(count − 1)/11 to the nearest index: with count 23 this gives 0, 2, …, 22, so the
    // lowest and highest limits are always named.
    named.push_back((k * (count - 1) + (most_limits_named - 1) / 2) / (most_limits_named - 1));
  }
  return named;
}

std::vector<LimitCurve> limit_curves(const colour::ObjectColourSolid& solid, std::span<const double> luminance_factors) {
  std::vector<double> ordered(luminance_factors.begin(), luminance_factors.end());
  // A stable sort keeps equal factors in their given order, so each one's rank, and with it its
  // colour, is fixed.
  std::stable_sort(ordered.begin(), ordered.end());
  std::vector<LimitCurve> curves;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    LimitCurve curve{ordered[i], {}, limit_colour(i, ordered.size())};
    for (const colour::LimitPoint& point : colour::limit_locus(solid, ordered[i], points_per_curve)) {
      const colour::ExtendedChromaticity c = colour::chromaticity_of(point.colour);
      curve.points.push_back({stored_double(c.x), stored_double(c.y)});
    }
    curves.push_back(std::move(curve));
  }
  return curves;
}

void draw_limit_curves(SvgDocument& svg, LabelPlacement& placement, const std::vector<LimitCurve>& curves) {
  svg.open_group(R"(id="macadam-limits")");
  for (const LimitCurve& curve : curves) {
    std::vector<Pixel> pixels = to_pixels(curve.points);
    // Repeating the first point closes the loop, both in the drawing and in the line the labels
    // avoid.
    pixels.push_back(pixels.front());
    svg.polyline(pixels, limit_style(curve.colour));
    placement.avoid_line(std::move(pixels), 1);
  }
  svg.close_group();
}

void draw_limit_labels(SvgDocument& svg, LabelPlacement& placement, const std::vector<LimitCurve>& curves,
                       Pixel white) {
  std::vector<LabelledCurve> labelled;
  for (const std::size_t index : named_limits(curves.size())) {
    const LimitCurve& curve = curves[index];
    // From the purples on, 300 degrees round the white.
    labelled.push_back({to_pixels(curve.points), curve.points.size() * 300 / 360,
                        "Y = " + shown_number(curve.luminance_factor), curve.colour});
  }
  draw_curve_labels(svg, placement, labelled, white, "macadam-limit-labels");
}

}  // namespace optcolour::plot
