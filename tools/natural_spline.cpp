#include "natural_spline.hpp"

#include <cstddef>

namespace optcolour::tools {

namespace {

// Second derivatives at the nodes: the tridiagonal sweep, then back-substitution.
std::vector<double> second_derivatives(const std::vector<double>& t,
                                       const std::vector<double>& y) {
  const std::size_t last = t.size() - 1;
  std::vector<double> m(t.size(), 0.0);
  std::vector<double> u(t.size(), 0.0);
  for (std::size_t i = 1; i < last; ++i) {
    const double sig = (t[i] - t[i - 1]) / (t[i + 1] - t[i - 1]);
    const double p = sig * m[i - 1] + 2;
    m[i] = (sig - 1) / p;
    const double slope_change =
        (y[i + 1] - y[i]) / (t[i + 1] - t[i]) - (y[i] - y[i - 1]) / (t[i] - t[i - 1]);
    u[i] = (6 * slope_change / (t[i + 1] - t[i - 1]) - sig * u[i - 1]) / p;
  }
  m[last] = 0;
  for (std::size_t k = last; k-- > 0;) m[k] = m[k] * m[k + 1] + u[k];
  return m;
}

// The piece from t[i] to t[i + 1], first in powers of (t − t[i]), then multiplied out
// in absolute t with the grouping the tables were made with.
Monomials piece(const std::vector<double>& t, const std::vector<double>& y,
                const std::vector<double>& m, std::size_t i) {
  const double step = t[i + 1] - t[i];
  const double a = y[i];
  const double b = (y[i + 1] - y[i]) / step - step * (2 * m[i] + m[i + 1]) / 6;
  const double c = m[i] / 2;
  const double d = (m[i + 1] - m[i]) / (6 * step);
  const double ti = t[i];
  return Monomials{
      ((a - b * ti) + (c * ti) * ti) - ((d * ti) * ti) * ti,
      (b - (2 * c) * ti) + ((3 * d) * ti) * ti,
      c - (3 * d) * ti,
      d,
  };
}

}  // namespace

std::vector<Monomials> natural_spline_pieces(const std::vector<double>& t,
                                             const std::vector<double>& y) {
  const std::vector<double> m = second_derivatives(t, y);
  std::vector<Monomials> pieces;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) pieces.push_back(piece(t, y, m, i));
  return pieces;
}

}  // namespace optcolour::tools
