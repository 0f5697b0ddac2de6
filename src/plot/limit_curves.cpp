#include "plot/limit_curves.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

// A label's box centred at a point, and where its text starts.
struct LabelBox {
  Box box;
  Pixel anchor;
};
LabelBox label_box(Pixel centre, double width) {
  return {{centre.x - width / 2 - 2, centre.y - label_font * 0.6, centre.x + width / 2 + 2, centre.y + label_font * 0.6},
          {centre.x - width / 2, centre.y + label_font * 0.35}};
}

// Places for a label along a closed curve, one every 24 px of its length or so (from 8
// to 48 of them), the first where its points begin (the purples, at 300 degrees of hue).
std::vector<Pixel> places_along(std::vector<Pixel> curve) {
  std::rotate(curve.begin(), curve.begin() + static_cast<std::ptrdiff_t>(curve.size() * 300 / 360), curve.end());
  curve.push_back(curve.front());
  double length = 0;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    length += std::hypot(curve[i].x - curve[i - 1].x, curve[i].y - curve[i - 1].y);
  }
  const std::size_t count = std::clamp<std::size_t>(static_cast<std::size_t>(length / 24), 8, 48);
  std::vector<Pixel> places;
  double walked = 0;
  for (std::size_t i = 1; i < curve.size() && places.size() < count; ++i) {
    const double step = std::hypot(curve[i].x - curve[i - 1].x, curve[i].y - curve[i - 1].y);
    // The next place, half a spacing in, lies on this segment as often as the spacing
    // allows.
    while (places.size() < count) {
      const double wanted = (static_cast<double>(places.size()) + 0.5) * length / static_cast<double>(count);
      if (wanted > walked + step) break;
      const double share = step == 0 ? 0 : (wanted - walked) / step;
      places.push_back({curve[i - 1].x + share * (curve[i].x - curve[i - 1].x),
                        curve[i - 1].y + share * (curve[i].y - curve[i - 1].y)});
    }
    walked += step;
  }
  return places;
}

}  // namespace

std::string limit_colour(std::size_t index, std::size_t count) {
  const double along = count < 2 ? 0.0
                                 : static_cast<double>(index) / static_cast<double>(count - 1) *
                                       static_cast<double>(palette.size() - 1);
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
    named.push_back((k * (count - 1) + (most_limits_named - 1) / 2) / (most_limits_named - 1));
  }
  return named;
}

std::vector<LimitCurve> limit_curves(const colour::ObjectColourSolid& solid, std::span<const double> luminance_factors) {
  std::vector<double> ordered(luminance_factors.begin(), luminance_factors.end());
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
    pixels.push_back(pixels.front());
    svg.polyline(pixels, limit_style(curve.colour));
    placement.avoid_line(std::move(pixels), 1);
  }
  svg.close_group();
}

void draw_limit_labels(SvgDocument& svg, LabelPlacement& placement, const std::vector<LimitCurve>& curves,
                       Pixel white) {
  svg.open_group(R"(id="macadam-limit-labels" font-size="12")");
  for (const std::size_t index : named_limits(curves.size())) {
    const LimitCurve& curve = curves[index];
    const std::string text = "Y = " + shown_number(curve.luminance_factor);
    const double width = text_width(text, label_font);
    // On the curve, at places spread evenly along it (by hue they would bunch where it
    // runs close round the white point), from the purples on; then ever farther out
    // from it, away from the white point, with a leader.
    const std::vector<Pixel> places = places_along(to_pixels(curve.points));
    std::optional<LabelBox> chosen;
    std::optional<Segment> chosen_leader;
    for (const double distance : {0.0, 16.0, 28.0, 44.0, 64.0}) {
      std::vector<LabelBox> labels;
      std::vector<Box> boxes;
      std::vector<std::optional<Segment>> leaders;
      for (const Pixel at : places) {
        const Pixel out = away_from_white(at, white);
        const double reach = distance == 0 ? 0 : distance + std::abs(out.x) * width / 2 + std::abs(out.y) * label_font * 0.6;
        labels.push_back(label_box({at.x + reach * out.x, at.y + reach * out.y}, width));
        boxes.push_back(labels.back().box);
        leaders.push_back(distance == 0 ? std::nullopt : leader_to(boxes.back(), at, 0));
      }
      if (const std::optional<std::size_t> free = placement.place_free(boxes, leaders)) {
        chosen = labels[*free];
        chosen_leader = leaders[*free];
        break;
      }
    }
    if (!chosen) continue;
    if (chosen_leader) {
      svg.line(chosen_leader->from, chosen_leader->to, R"(stroke=")" + curve.colour + R"(" stroke-width="0.8")");
      placement.avoid_line({chosen_leader->from, chosen_leader->to}, 1);
    }
    svg.rect(chosen->box, R"(fill="#fff" fill-opacity="0.85")");
    svg.text(chosen->anchor, text, R"(fill=")" + curve.colour + R"(")");
  }
  svg.close_group();
}

}  // namespace optcolour::plot
