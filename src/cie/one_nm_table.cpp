/*
 * Reads a table held at 1-nm steps, holding its end values beyond its range, and samples it at
 * every whole nanometre of a grid.
 */
#include <algorithm>

#include "cie/illuminant_tables.hpp"

namespace optcolour::cie {

double OneNmTable::at(int nm) const {
  const int last = static_cast<int>(values.size()) - 1;
  // Clamping the offset keeps the first value before the table and the last after it: 10 nm below
  // first_nm reads index 0.
  return values[static_cast<std::size_t>(std::clamp(nm - first_nm, 0, last))];
}

std::vector<double> OneNmTable::on(const SpectralGrid& grid) const {
  std::vector<double> sampled;
  sampled.reserve(grid.size());
  for (int nm = grid.first_nm; nm <= grid.last_nm; ++nm) sampled.push_back(at(nm));
  return sampled;
}

}  // namespace optcolour::cie
