#pragma once

#include <vector>

namespace optcolour::tools {

// One piece of a spline as a cubic in the absolute abscissa: c0 + c1·t + c2·t² + c3·t³.
struct Monomials {
  double c0;
  double c1;
  double c2;
  double c3;
};

// The pieces of the natural cubic spline (second derivative zero at both ends) through
// (t[k], y[k]); piece i runs from t[i] to t[i + 1]. The abscissae may fall or rise.
// Every operation is one IEEE double operation in a fixed grouping, because the stored
// digits of the tables are those of exactly this arithmetic.
std::vector<Monomials> natural_spline_pieces(const std::vector<double>& t,
                                             const std::vector<double>& y);

}  // namespace optcolour::tools
