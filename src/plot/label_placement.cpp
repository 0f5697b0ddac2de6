#include "plot/label_placement.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace optcolour::plot {
namespace {

double shared_area(const Box& a, const Box& b) {
  const double width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0.0;
}

bool inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Liang–Barsky: whether any part of the segment lies in the box.
bool segment_meets_box(Pixel a, Pixel b, const Box& box) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  double enter = 0.0;
  double leave = 1.0;
  const std::pair<double, double> edges[] = {
      {-dx, a.x - box.left}, {dx, box.right - a.x}, {-dy, a.y - box.top}, {dy, box.bottom - a.y}};
  for (const auto& [p, q] : edges) {
    if (p == 0.0) {
      if (q < 0.0) return false;
    } else if (p < 0.0) {
      enter = std::max(enter, q / p);
    } else {
      leave = std::min(leave, q / p);
    }
  }
  return enter <= leave;
}

bool polyline_meets_box(const std::vector<Pixel>& points, const Box& box) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (segment_meets_box(points[i - 1], points[i], box)) return true;
  }
  return false;
}

Box widened(const Box& box, double by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// Whether two segments cross or touch.
bool segments_meet(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto side = [](Pixel p, Pixel q, Pixel r) {
    const double cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
  };
  const int s1 = side(a, b, c);
  const int s2 = side(a, b, d);
  const int s3 = side(c, d, a);
  const int s4 = side(c, d, b);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  // Touching or collinear: a box round one segment tells it.
  const Box around_cd{std::min(c.x, d.x), std::min(c.y, d.y), std::max(c.x, d.x), std::max(c.y, d.y)};
  return (s1 == 0 || s2 == 0 || s3 == 0 || s4 == 0) && segment_meets_box(a, b, around_cd);
}

// Boxes kept apart by less than this are taken to overlap: a hair of white between
// two labels does not part them.
constexpr double label_margin = 1;

// What covering a line of weight 1 costs, as pixels of distance from the label's point:
// a box goes up to that much farther out, with a leader, rather than lie over it.
constexpr double line_cost = 40;

// Overlapping or out of the frame counts as more than any two labels can overlap.
constexpr double blocked = 1e9;

}  // namespace

void LabelPlacement::avoid_line(std::vector<Pixel> points, int weight, double clearance) {
  lines_.push_back({std::move(points), weight, clearance});
}

void LabelPlacement::forbid_line(std::vector<Pixel> points) {
  forbidden_.push_back(std::move(points));
}

void LabelPlacement::occupy(const Box& box) { occupied_.push_back(box); }

bool LabelPlacement::is_free(const Box& box) const {
  return inside(box, frame_) && overlap(box) == 0.0 && !meets_forbidden(box);
}

bool LabelPlacement::is_clear(const Segment& leader) const {
  for (const Box& taken : occupied_) {
    // The box kept free round the leader's own point holds its start.
    const bool own = leader.from.x >= taken.left && leader.from.x <= taken.right &&
                     leader.from.y >= taken.top && leader.from.y <= taken.bottom;
    if (!own && segment_meets_box(leader.from, leader.to, taken)) return false;
  }
  for (const std::vector<Pixel>& line : forbidden_) {
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (segments_meet(leader.from, leader.to, line[i - 1], line[i])) return false;
    }
  }
  return true;
}

std::size_t LabelPlacement::place(std::span<const Box> candidates,
                                  std::span<const std::optional<Segment>> leaders,
                                  std::optional<Pixel> owner) {
  std::size_t best = 0;
  double best_overlap = std::numeric_limits<double>::infinity();
  double best_cost = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const bool leader_blocked = i < leaders.size() && leaders[i] && !is_clear(*leaders[i]);
    const double overlapping = (inside(candidates[i], frame_) ? 0.0 : blocked) +
                               (meets_forbidden(candidates[i]) ? blocked : 0.0) +
                               (leader_blocked ? blocked : 0.0) + overlap(candidates[i]);
    double cost = covered_weight(candidates[i]) * line_cost;
    if (owner) {
      const Box& box = candidates[i];
      cost += std::hypot(std::max({box.left - owner->x, 0.0, owner->x - box.right}),
                         std::max({box.top - owner->y, 0.0, owner->y - box.bottom}));
    }
    if (overlapping < best_overlap || (overlapping == best_overlap && cost < best_cost)) {
      best = i;
      best_overlap = overlapping;
      best_cost = cost;
    }
  }
  occupy(candidates[best]);
  return best;
}

int LabelPlacement::covered_weight(const Box& box) const {
  int weight = 0;
  for (const Line& line : lines_) {
    if (polyline_meets_box(line.points, widened(box, line.clearance))) weight += line.weight;
  }
  return weight;
}

double LabelPlacement::overlap(const Box& box) const {
  double area = 0.0;
  for (const Box& taken : occupied_) area += shared_area(widened(box, label_margin), taken);
  return area;
}

bool LabelPlacement::meets_forbidden(const Box& box) const {
  return std::any_of(forbidden_.begin(), forbidden_.end(), [&](const std::vector<Pixel>& line) {
    return polyline_meets_box(line, widened(box, label_margin));
  });
}

}  // namespace optcolour::plot
