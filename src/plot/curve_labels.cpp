#include "plot/curve_labels.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "plot/plot_canvas.hpp"

namespace optcolour::plot {
namespace {

constexpr double label_font = 12;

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
// to 48 of them), from its point `first` on.
std::vector<Pixel> places_along(std::vector<Pixel> curve, std::size_t first) {
  std::rotate(curve.begin(), curve.begin() + static_cast<std::ptrdiff_t>(first), curve.end());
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

void draw_curve_labels(SvgDocument& svg, LabelPlacement& placement, std::span<const LabelledCurve> curves,
                       Pixel centre, std::string_view group_id) {
  svg.open_group("id=\"" + std::string(group_id) + R"(" font-size="12")");
  for (const LabelledCurve& curve : curves) {
    const double width = text_width(curve.text, label_font);
    // On the curve, at places spread evenly along it (by hue they would bunch where it
    // runs close round the centre), from its first one on; then ever farther out from
    // it, away from the centre, with a leader.
    const std::vector<Pixel> places = places_along(curve.points, curve.first);
    std::optional<LabelBox> chosen;
    std::optional<Segment> chosen_leader;
    for (const double distance : {0.0, 16.0, 28.0, 44.0, 64.0}) {
      std::vector<LabelBox> labels;
      std::vector<Box> boxes;
      std::vector<std::optional<Segment>> leaders;
      for (const Pixel at : places) {
        const Pixel out = away_from_white(at, centre);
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
    svg.text(chosen->anchor, curve.text, R"(fill=")" + curve.colour + R"(")");
  }
  svg.close_group();
}

}  // namespace optcolour::plot
