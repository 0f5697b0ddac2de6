/*
 * Chooses label boxes that keep clear of what is already drawn. Inside its frame a LabelPlacement
 * holds occupied boxes, weighted lines with a clearance (which only add cost) and forbidden
 * polylines (which block). Boxes and line segments are filed in a grid of 16-unit cells, so a
 * query reads only the cells it reaches. A query counter stamped into box_seen_ and line_seen_
 * keeps a box or line from counting twice in one query. place and place_free occupy the box they
 * choose, so every later candidate is judged against it.
 */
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
  // Boxes that only touch share no area.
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
  // The segment is a + t·(b − a) for t in [enter, leave], and each edge narrows that range; an
  // empty range means a miss. A p of 0 means the segment runs parallel to that edge, and a
  // negative q then puts it wholly outside.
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
  // The sign of the cross product tells which side of line pq the point r lies on, and is 0 on the
  // line.
  const auto side = [](Pixel p, Pixel q, Pixel r) {
    const double cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
  };
  const int s1 = side(a, b, c);
  const int s2 = side(a, b, d);
  const int s3 = side(c, d, a);
  const int s4 = side(c, d, b);
  // A proper crossing: each segment has the other's two ends strictly on opposite sides.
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

// The side of the grid's cells, in pixels: about a label's height.
constexpr double cell_size = 16;

// How far a candidate lies from the point it labels, where it has one.
double distance_cost(const Box& box, std::optional<Pixel> owner) {
  // Zero when the point lies in the box, else its distance to the box's nearest point: owner (0,
  // 0) and a box from (3, 4) give 5.
  if (!owner) return 0.0;
  return std::hypot(std::max({box.left - owner->x, 0.0, owner->x - box.right}),
                    std::max({box.top - owner->y, 0.0, owner->y - box.bottom}));
}

}  // namespace

// One cell more than the frame needs each way, stored row-major: the 704-unit frame of the a*b*
// picture gives 45 by 45 cells.
LabelPlacement::LabelPlacement(Box frame)
    : frame_(frame),
      columns_(static_cast<std::size_t>(std::ceil((frame.right - frame.left) / cell_size)) + 1),
      rows_(static_cast<std::size_t>(std::ceil((frame.bottom - frame.top) / cell_size)) + 1),
      line_cells_(columns_ * rows_),
      box_cells_(columns_ * rows_) {}

// The cells a box reaches; what lies beyond the frame falls in its edge cells, which
// keeps whatever meets it in a cell it shares.
LabelPlacement::CellRange LabelPlacement::cells_of(const Box& box) const {
  const auto cell = [](double from, double at, std::size_t count) {
    const double index = std::floor((at - from) / cell_size);
    // The negated compare also sends a NaN to cell 0. An edge 28 units past the frame's left lies
    // in cell 1.
    if (!(index > 0)) return std::size_t{0};
    if (index >= static_cast<double>(count - 1)) return count - 1;
    return static_cast<std::size_t>(index);
  };
  return {cell(frame_.left, box.left, columns_), cell(frame_.top, box.top, rows_),
          cell(frame_.left, box.right, columns_), cell(frame_.top, box.bottom, rows_)};
}

// Each segment joins the run of its line in every cell its box, widened by the line's
// clearance, reaches.
void LabelPlacement::index_line(std::size_t line) {
  const Line& indexed = lines_[line];
  for (std::size_t i = 1; i < indexed.points.size(); ++i) {
    const Pixel a = indexed.points[i - 1];
    const Pixel b = indexed.points[i];
    const Box reach = widened({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)},
                              indexed.clearance);
    const CellRange cells = cells_of(reach);
    for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
      for (std::size_t column = cells.left; column <= cells.right; ++column) {
        std::vector<Run>& runs = line_cells_[row * columns_ + column];
        // A run is points first … last of one line, which are segments first + 1 … last. A segment
        // that directly follows the cell's last run of the same line extends it, so one pass of a
        // line through a cell leaves a single run there.
        if (!runs.empty() && runs.back().line == line && runs.back().last + 1 >= i) {
          runs.back().last = i;
        } else {
          runs.push_back({line, i - 1, i});
        }
      }
    }
  }
}

void LabelPlacement::avoid_line(std::vector<Pixel> points, int weight, double clearance) {
  lines_.push_back({std::move(points), weight, clearance});
  line_seen_.push_back(0);
  // The line is indexed at once so the next query sees it; line_seen_ grows alongside lines_ so
  // every line has a stamp.
  index_line(lines_.size() - 1);
}

void LabelPlacement::forbid_line(std::vector<Pixel> points) {
  // Forbidden lines are not filed in the grid; meets_forbidden and is_clear scan all of them.
  forbidden_.push_back(std::move(points));
}

void LabelPlacement::occupy(const Box& box) {
  occupied_.push_back(box);
  box_seen_.push_back(0);
  const CellRange cells = cells_of(box);
  for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
    for (std::size_t column = cells.left; column <= cells.right; ++column) {
      box_cells_[row * columns_ + column].push_back(occupied_.size() - 1);
    }
  }
}

bool LabelPlacement::is_free(const Box& box) const {
  // Because overlap widens the box by the margin, a box less than 1 unit from a taken one is not
  // free.
  return inside(box, frame_) && overlap(box) == 0.0 && !meets_forbidden(box);
}

// Only occupied boxes and forbidden lines can block a leader; lines to avoid never do.
bool LabelPlacement::is_clear(const Segment& leader) const {
  const CellRange cells = cells_of({std::min(leader.from.x, leader.to.x), std::min(leader.from.y, leader.to.y),
                                    std::max(leader.from.x, leader.to.x), std::max(leader.from.y, leader.to.y)});
  ++query_;
  for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
    for (std::size_t column = cells.left; column <= cells.right; ++column) {
      for (const std::size_t index : box_cells_[row * columns_ + column]) {
        if (std::exchange(box_seen_[index], query_) == query_) continue;
        const Box& taken = occupied_[index];
        // The box kept free round the leader's own point holds its start.
        const bool own = leader.from.x >= taken.left && leader.from.x <= taken.right &&
                         leader.from.y >= taken.top && leader.from.y <= taken.bottom;
        if (!own && segment_meets_box(leader.from, leader.to, taken)) return false;
      }
    }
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
  // Candidates compare by overlap first and then by cost, and the strict compares keep the
  // earliest of equals. Each failed test (outside the frame, over a forbidden line, leader
  // blocked) adds `blocked`, so such a candidate loses to any that passes all three and overlaps
  // boxes by less than that.
  std::size_t best = 0;
  double best_overlap = std::numeric_limits<double>::infinity();
  double best_cost = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const bool leader_blocked = i < leaders.size() && leaders[i] && !is_clear(*leaders[i]);
    const double overlapping = (inside(candidates[i], frame_) ? 0.0 : blocked) +
                               (meets_forbidden(candidates[i]) ? blocked : 0.0) +
                               (leader_blocked ? blocked : 0.0) + overlap(candidates[i]);
    if (overlapping > best_overlap) continue;
    // Cost is the distance from the owner plus 40 per unit of covered line weight. A box 40 units
    // farther out that covers no line ties with one at the point that lies over a weight-1 line.
    const double cost = distance_cost(candidates[i], owner) + covered_weight(candidates[i]) * line_cost;
    if (overlapping < best_overlap || cost < best_cost) {
      best = i;
      best_overlap = overlapping;
      best_cost = cost;
    }
  }
  // The chosen box is taken even when it overlaps, so place always yields a position.
  occupy(candidates[best]);
  return best;
}

std::optional<std::size_t> LabelPlacement::place_free(std::span<const Box> candidates,
                                                      std::span<const std::optional<Segment>> leaders,
                                                      std::optional<Pixel> owner) {
  std::optional<std::size_t> best;
  double best_cost = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // Only wholly free candidates with clear leaders compete; if there are none, nothing is
    // occupied and nullopt is returned.
    if (!is_free(candidates[i]) || (i < leaders.size() && leaders[i] && !is_clear(*leaders[i]))) continue;
    const double cost = distance_cost(candidates[i], owner) + covered_weight(candidates[i]) * line_cost;
    if (cost < best_cost) {
      best = i;
      best_cost = cost;
    }
  }
  if (best) occupy(candidates[*best]);
  return best;
}

int LabelPlacement::covered_weight(const Box& box) const {
  int weight = 0;
  ++query_;
  const CellRange cells = cells_of(box);
  for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
    for (std::size_t column = cells.left; column <= cells.right; ++column) {
      for (const Run& run : line_cells_[row * columns_ + column]) {
        // A line already counted in this query is skipped. Its stamp is set only on a hit, so a
        // miss in one cell still leaves the line's runs in other cells to be tested.
        if (line_seen_[run.line] == query_) continue;
        const Line& line = lines_[run.line];
        // The clearance is applied by growing the box, so a segment within the clearance of the
        // box in both x and y counts as covered.
        const Box reached = widened(box, line.clearance);
        for (std::size_t i = run.first + 1; i <= run.last; ++i) {
          if (segment_meets_box(line.points[i - 1], line.points[i], reached)) {
            line_seen_[run.line] = query_;
            weight += line.weight;
            break;
          }
        }
      }
    }
  }
  return weight;
}

double LabelPlacement::overlap(const Box& box) const {
  const Box kept = widened(box, label_margin);
  double area = 0.0;
  ++query_;
  const CellRange cells = cells_of(kept);
  for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
    for (std::size_t column = cells.left; column <= cells.right; ++column) {
      for (const std::size_t index : box_cells_[row * columns_ + column]) {
        // exchange stamps the box and reports whether it was already counted, so a box filed in
        // several cells adds its area once.
        if (std::exchange(box_seen_[index], query_) != query_) area += shared_area(kept, occupied_[index]);
      }
    }
  }
  return area;
}

bool LabelPlacement::meets_forbidden(const Box& box) const {
  return std::any_of(forbidden_.begin(), forbidden_.end(), [&](const std::vector<Pixel>& line) {
    // The box is widened by label_margin, so a box within 1 unit of a forbidden line meets it.
    return polyline_meets_box(line, widened(box, label_margin));
  });
}

}  // namespace optcolour::plot
