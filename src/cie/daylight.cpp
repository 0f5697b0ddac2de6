/*
 * Computes CIE daylight from a correlated colour temperature: daylight_factors takes x_D from one
 * of two cubics in 1/T, y_D from x_D, and M1 and M2 from both, while daylight_spectrum weighs the
 * three component tables by those factors. Sums run in extended precision and are stored as
 * double.
 */
#include "cie/daylight.hpp"

#include <cmath>

#include "colour/extended_precision.hpp"

namespace optcolour::cie {
namespace {

extended to_thousandths(extended value) { return std::round(value * 1000) / 1000; }

}  // namespace

DaylightFactors daylight_factors(double kelvin) {
  const extended T = kelvin;
  // The cubic switches above 7000 K, and 7000 K itself takes the first one.
  const extended x = T <= 7000 ? -4.6070e9L / (T * T * T) + 2.9678e6L / (T * T) + 0.09911e3L / T + 0.244063L
                               : -2.0064e9L / (T * T * T) + 1.9018e6L / (T * T) + 0.24748e3L / T + 0.237040L;
  const extended y = -3.000L * x * x + 2.870L * x - 0.275L;
  const extended M = 0.0241L + 0.2562L * x - 0.7341L * y;
  const extended M1 = (-1.3515L - 1.7703L * x + 5.9114L * y) / M;
  const extended M2 = (0.0300L - 31.4424L * x + 30.0717L * y) / M;
  return {stored_double(to_thousandths(M1)), stored_double(to_thousandths(M2))};
}

std::vector<double> daylight_spectrum(double kelvin, const DaylightComponents& components, const SpectralGrid& grid) {
  const DaylightFactors factors = daylight_factors(kelvin);
  std::vector<double> spectrum;
  spectrum.reserve(grid.size());
  // One sample per whole nanometre from first_nm to last_nm; beyond a component's range at() holds
  // its end value.
  for (int nm = grid.first_nm; nm <= grid.last_nm; ++nm) {
    spectrum.push_back(stored_double(extended{components.S0.at(nm)} + extended{factors.M1} * components.S1.at(nm) +
                                     extended{factors.M2} * components.S2.at(nm)));
  }
  return spectrum;
}

}  // namespace optcolour::cie
