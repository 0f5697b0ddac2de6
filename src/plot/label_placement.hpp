#pragma once

#include <cstddef>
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

// Where the labels of a picture go: inside the frame, never over a label already
// placed (or another box kept free, such as a dot), and over as few drawn lines as the
// candidates allow, the more important lines weighing more.
class LabelPlacement {
 public:
  explicit LabelPlacement(Box frame) : frame_(frame) {}

  // A drawn line (a polyline) that labels should rather not cover; covering it at all
  // costs its weight.
  void avoid_line(std::vector<Pixel> points, int weight);

  // Keeps the box free of later labels.
  void occupy(const Box& box);

  // Whether a box lies in the frame and over no occupied box.
  bool is_free(const Box& box) const;

  // The candidate that is free and covers the least weight of lines (the first of
  // equals), or, when none is free, the one that overlaps least; it is occupied from
  // then on. Returns its index; the candidates must not be empty.
  std::size_t place(std::span<const Box> candidates);

 private:
  struct Line {
    std::vector<Pixel> points;
    int weight;
  };
  int covered_weight(const Box& box) const;
  double overlap(const Box& box) const;

  Box frame_;
  std::vector<Line> lines_;
  std::vector<Box> occupied_;
};

}  // namespace optcolour::plot
