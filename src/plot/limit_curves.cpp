#include "plot/limit_curves.hpp"

#include <string>

#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"
#include "plot/plot_canvas.hpp"
#include "plot/plot_styles.hpp"
#include "plot/shown_number.hpp"

namespace optcolour::plot {
namespace {

constexpr int points_per_curve = 360;
constexpr double label_font = 12;

}  // namespace

std::vector<LimitCurve> limit_curves(const colour::ObjectColourSolid& solid, std::span<const double> luminance_factors) {
  std::vector<LimitCurve> curves;
  for (const double Y : luminance_factors) {
    LimitCurve curve{Y, {}};
    for (const colour::LimitPoint& point : colour::limit_locus(solid, Y, points_per_curve)) {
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
    pixels.push_back(pixels.front());
    svg.polyline(pixels, limit_style);
    placement.avoid_line(pixels, 1);
  }
  // Labels on the curve every 15 degrees of hue, from the purples on, where they hide the
  // least.
  for (const LimitCurve& curve : curves) {
    const std::string text = "Y = " + shown_number(curve.luminance_factor);
    std::vector<Box> boxes;
    std::vector<Pixel> anchors;
    for (int degrees = 300; degrees < 300 + 360; degrees += 15) {
      const Pixel at = to_pixel(curve.points[static_cast<std::size_t>(degrees % 360)]);
      const double width = text_width(text, label_font);
      anchors.push_back({at.x - width / 2, at.y + label_font * 0.35});
      boxes.push_back({at.x - width / 2 - 2, at.y - label_font * 0.6, at.x + width / 2 + 2, at.y + label_font * 0.6});
    }
    const std::size_t chosen = placement.place(boxes);
    const Box& box = boxes[chosen];
    svg.rect(box, R"(fill="#fff" fill-opacity="0.85")");
    svg.text(anchors[chosen], text, R"(font-size="12" fill="#9a3412")");
  }
  svg.close_group();
}

}  // namespace optcolour::plot
