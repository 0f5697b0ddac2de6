#pragma once

#include <array>
#include <cstddef>

#include "colour/extended_precision.hpp"

namespace optcolour::colour {

// The boundary of the object-colour solid in CIELAB as a closed triangle mesh: `steps`
// rings at L* = 100·i/(steps + 1), i = 1 … steps, each of `points` points at the CIELAB
// hue angles 0, 360/points, …, with the black pole (L* 0) below them and the white pole
// (L* 100) above. Vertex 0 is the black pole, then the rings from the darkest, each from
// hue 0, and the white pole last. The faces are the triangles between neighbouring
// rings and the fans to the poles, each listed counter-clockwise seen from outside (the
// a*, b*, L* axes right-handed), so that every edge is used once in each direction.
//   steps 1, points 3: vertices 0 (black), 1 2 3 (ring), 4 (white); faces 0 2 1, 0 3 2,
//   0 1 3, 4 1 2, 4 2 3, 4 3 1
class SolidMesh {
 public:
  SolidMesh(long steps, long points) : steps_(steps), points_(points) {}

  long steps() const { return steps_; }
  long points() const { return points_; }

  // L* of ring i (0 the darkest).
  extended lightness(long ring) const { return extended{100} * (ring + 1) / (steps_ + 1); }

  std::size_t vertex_count() const { return static_cast<std::size_t>(steps_ * points_) + 2; }
  std::size_t face_count() const { return 2 * static_cast<std::size_t>(steps_ * points_); }

  std::size_t black_pole() const { return 0; }
  std::size_t white_pole() const { return vertex_count() - 1; }
  std::size_t vertex(long ring, long point) const {
    return 1 + static_cast<std::size_t>(ring * points_ + point % points_);
  }

  // The k-th face: the fan under the first ring, the bands between rings, the fan over
  // the last ring.
  std::array<std::size_t, 3> face(std::size_t k) const;

 private:
  long steps_;
  long points_;
};

}  // namespace optcolour::colour
