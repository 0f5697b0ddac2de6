#include "colour/solid_mesh.hpp"

namespace optcolour::colour {

std::array<std::size_t, 3> SolidMesh::face(std::size_t k) const {
  const auto points = static_cast<std::size_t>(points_);
  const auto band_faces = 2 * points * static_cast<std::size_t>(steps_ - 1);
  if (k < points) {
    const auto j = static_cast<long>(k);
    return {black_pole(), vertex(0, j + 1), vertex(0, j)};
  }
  k -= points;
  if (k < band_faces) {
    const auto ring = static_cast<long>(k / (2 * points));
    const auto j = static_cast<long>(k % (2 * points) / 2);
    // A quadrilateral from point j to j + 1 of this ring and the next, split on its diagonal.
    if (k % 2 == 0) return {vertex(ring, j), vertex(ring, j + 1), vertex(ring + 1, j + 1)};
    return {vertex(ring, j), vertex(ring + 1, j + 1), vertex(ring + 1, j)};
  }
  const auto j = static_cast<long>(k - band_faces);
  return {white_pole(), vertex(steps_ - 1, j), vertex(steps_ - 1, j + 1)};
}

}  // namespace optcolour::colour
