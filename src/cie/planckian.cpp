#include "cie/planckian.hpp"

#include <cmath>

#include "colour/extended_precision.hpp"

namespace optcolour::cie {

std::vector<double> planckian_spectrum(double kelvin, const SpectralGrid& grid) {
  constexpr extended c2 = 1.4388e-2L;  // m·K
  // One expression for every wavelength, so that 560 nm divides by itself exactly.
  const auto term = [kelvin](extended nm) { return std::expm1(c2 / (extended{kelvin} * nm * 1e-9L)); };
  const extended at_560 = term(560);
  std::vector<double> spectrum;
  spectrum.reserve(grid.size());
  for (int nm = grid.first_nm; nm <= grid.last_nm; ++nm) {
    // (560/λ)^5 by products: a library power of a long double costs as much as the term.
    const extended ratio = 560 / extended(nm);
    const extended squared = ratio * ratio;
    spectrum.push_back(stored_double(100 * (squared * squared * ratio) * at_560 / term(nm)));
  }
  return spectrum;
}

}  // namespace optcolour::cie
