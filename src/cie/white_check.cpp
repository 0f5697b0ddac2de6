#include "cie/white_check.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace optcolour::cie {
namespace {

using Row = std::array<extended, 3>;

// det(G) / (G00 G11 G22) for the Gram matrix G of the weighted functions: 1 for
// functions at right angles, 0 for functions that span fewer than three dimensions,
// whatever their size.
extended independence(const std::vector<colour::ExtendedTristimulus>& weighted) {
  std::array<Row, 3> gram{};
  for (const colour::ExtendedTristimulus& w : weighted) {
    const Row v{w.X, w.Y, w.Z};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) gram[i][j] += v[i] * v[j];
    }
  }
  const extended diagonal = gram[0][0] * gram[1][1] * gram[2][2];
  if (!(diagonal > 0)) return 0;
  const extended det = gram[0][0] * (gram[1][1] * gram[2][2] - gram[1][2] * gram[2][1]) -
                       gram[0][1] * (gram[1][0] * gram[2][2] - gram[1][2] * gram[2][0]) +
                       gram[0][2] * (gram[1][0] * gram[2][1] - gram[1][1] * gram[2][0]);
  return det / diagonal;
}

extended distance_to_piece(extended px, extended py, const colour::Chromaticity& a, const colour::Chromaticity& b) {
  const extended dx = extended{b.x} - a.x, dy = extended{b.y} - a.y;
  const extended length2 = dx * dx + dy * dy;
  extended t = length2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0;
  t = std::clamp<extended>(t, 0, 1);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

}  // namespace

std::optional<std::string_view> degenerate_white(const std::vector<colour::ExtendedTristimulus>& weighted,
                                                 const colour::ExtendedTristimulus& white,
                                                 const std::vector<colour::LocusSample>& locus) {
  // Far below any that spans three dimensions: the CIE's illuminants give 1e-3 and more.
  constexpr extended least_independence = 1e-12L;
  if (!(independence(weighted) > least_independence)) {
    return "its weighted functions span fewer than three dimensions";
  }
  const extended sum = white.X + white.Y + white.Z;
  const extended x = white.X / sum, y = white.Y / sum;
  extended nearest = INFINITY;
  // The chain and the purple line that closes it.
  for (std::size_t i = 0; i < locus.size(); ++i) {
    const colour::Chromaticity& next = locus[(i + 1) % locus.size()].point;
    nearest = std::min(nearest, distance_to_piece(x, y, locus[i].point, next));
  }
  if (!(nearest > least_white_distance)) return "its white point lies on the spectral locus (within 1e-6)";
  return std::nullopt;
}

}  // namespace optcolour::cie
