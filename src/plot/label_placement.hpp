#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace optcolour::plot {

// A point and a rectangle of the picture, in pixels (y downwards).
struct Pixel {
  double x;
  double y;
};
struct Box {
  double left;
  double top;
  double right;
  double bottom;
};

// A straight stretch of a drawn line, such as the leader from a dot to its label.
struct Segment {
  Pixel from;
  Pixel to;
};

// Where the labels of a picture go: inside the frame, never over a label already
// placed (or another box kept free, such as a dot) nor over a line kept clear of all
// labels, and over as few drawn lines as the candidates allow, the more important lines
// weighing more.
class LabelPlacement {
 public:
  explicit LabelPlacement(Box frame);

  // A drawn line (a polyline) that labels should rather not cover; covering it at all
  // costs its weight. A wide line keeps the clearance, half its width, on either side.
  void avoid_line(std::vector<Pixel> points, int weight, double clearance = 0);

  // A line that no label may cover, and no leader cross.
  void forbid_line(std::vector<Pixel> points);

  // Keeps the box free of later labels.
  void occupy(const Box& box);

  // Whether a box lies in the frame, over no occupied box and no forbidden line.
  bool is_free(const Box& box) const;

  // Whether a leader may run there: through no occupied box (but the one round its own
  // point, which it starts in) and across no forbidden line.
  bool is_clear(const Segment& leader) const;

  // The weight of the lines a box would cover.
  int covered_weight(const Box& box) const;

  // The candidate that is free and covers the least weight of lines (the first of
  // equals), or, when none is free, the one that overlaps least; it is occupied from
  // then on. With the point the label belongs to, a candidate's distance from it counts
  // too: each weight of line covered as 40 px farther out. A candidate with a leader
  // (the leaders, where given, go with the candidates one to one) is free only where its
  // leader is clear. Returns its index; the candidates must not be empty.
  std::size_t place(std::span<const Box> candidates,
                    std::span<const std::optional<Segment>> leaders = {},
                    std::optional<Pixel> owner = std::nullopt);

  // The same among the free candidates only: nothing, and nothing occupied, where none
  // is free.
  std::optional<std::size_t> place_free(std::span<const Box> candidates,
                                        std::span<const std::optional<Segment>> leaders = {},
                                        std::optional<Pixel> owner = std::nullopt);

 private:
  // The lines and boxes are kept in a grid of square cells over the frame, each cell
  // listing what passes through it, so that a box is tested only against what lies near
  // it, not against every line and label of the picture: with many limits, testing
  // every box against every curve took time growing with the square of their number.
  struct Line {
    std::vector<Pixel> points;
    int weight;
    double clearance;
  };
  // Segments first + 1 … last of a line (its points first … last) pass through a cell.
  struct Run {
    std::size_t line;
    std::size_t first;
    std::size_t last;
  };
  struct CellRange {
    std::size_t left, top, right, bottom;
  };
  CellRange cells_of(const Box& box) const;
  void index_line(std::size_t line);
  double overlap(const Box& box) const;
  bool meets_forbidden(const Box& box) const;

  Box frame_;
  std::size_t columns_;
  std::size_t rows_;
  std::vector<Line> lines_;
  std::vector<std::vector<Run>> line_cells_;
  std::vector<std::vector<std::size_t>> box_cells_;
  std::vector<std::vector<Pixel>> forbidden_;
  std::vector<Box> occupied_;
  // What a query has already counted, marked with the query's number: a line or a box
  // met in several cells counts once.
  mutable std::vector<std::size_t> line_seen_;
  mutable std::vector<std::size_t> box_seen_;
  mutable std::size_t query_ = 0;
};

}  // namespace optcolour::plot
