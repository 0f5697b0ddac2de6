#include "plot/label_placement.hpp"

#include <algorithm>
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

}  // namespace

void LabelPlacement::avoid_line(std::vector<Pixel> points, int weight) {
  lines_.push_back({std::move(points), weight});
}

void LabelPlacement::occupy(const Box& box) { occupied_.push_back(box); }

bool LabelPlacement::is_free(const Box& box) const {
  return inside(box, frame_) && overlap(box) == 0.0;
}

std::size_t LabelPlacement::place(std::span<const Box> candidates) {
  std::size_t best = 0;
  double best_overlap = std::numeric_limits<double>::infinity();
  int best_weight = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // Leaving the frame counts as more overlap than any two labels can have.
    const double outside = inside(candidates[i], frame_) ? 0.0 : 1e9;
    const double overlapping = outside + overlap(candidates[i]);
    const int weight = covered_weight(candidates[i]);
    if (overlapping < best_overlap || (overlapping == best_overlap && weight < best_weight)) {
      best = i;
      best_overlap = overlapping;
      best_weight = weight;
    }
  }
  occupy(candidates[best]);
  return best;
}

int LabelPlacement::covered_weight(const Box& box) const {
  int weight = 0;
  for (const Line& line : lines_) {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
      if (segment_meets_box(line.points[i - 1], line.points[i], box)) {
        weight += line.weight;
        break;
      }
    }
  }
  return weight;
}

double LabelPlacement::overlap(const Box& box) const {
  double area = 0.0;
  for (const Box& taken : occupied_) area += shared_area(box, taken);
  return area;
}

}  // namespace optcolour::plot
