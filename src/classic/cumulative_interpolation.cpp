#include "classic/cumulative_interpolation.hpp"

#include <cmath>

namespace optcolour::classic {

namespace {

constexpr float table_start = 380.0f;
constexpr float table_step = 5.0f;
constexpr float last_interpolated = 760.0f;
constexpr float spectrum_end = 770.0f;
constexpr double linear_slope = 4E-05;
constexpr double linear_base = 99.9996;

// Bessel's central-difference formula for one component: the cubic through the row
// before (f0), the row at (f1) and the two rows after (f2, f3), at the fraction u.
float bessel(float f0, float f1, float f2, float f3, float u) {
  const float d1 = stored_single(extended{f2} - f1);
  const float d2a = stored_single((f2 - (extended{f1} + f1)) + f0);
  const float d2b = stored_single((f3 - (extended{f2} + f2)) + f1);
  const float d3 = stored_single(((f3 - (extended{f2} * 3)) + (extended{f1} * 3)) - f0);
  const extended v = u;
  return stored_single(((((extended{f1} + f2) / 2) + ((v - 0.5L) * d1)) +
                        ((((v - 1) * v) * (extended{d2a} + d2b)) / 4)) +
                       ((((v * (v - 1)) * (v - 0.5L)) * d3) / 6));
}

}  // namespace

CumulativeLookup cumulative_interpolation(const DataStream& stream, float wavelength,
                                          const CumulativeListings& listings) {
  CumulativeLookup lookup{};
  if (wavelength > last_interpolated) {
    // Nothing is reflected beyond the end of the tables' spectrum: past 770 nm the
    // cumulative value stays what it is at 770 nm instead of growing past 100.
    const float within_spectrum = wavelength > spectrum_end ? spectrum_end : wavelength;
    const float X = stored_single(
        ((extended{within_spectrum} - last_interpolated) * linear_slope) + linear_base);
    lookup.triple = {X, 100.0f, 100.0f};
    return lookup;
  }
  // The spectrum below the table's first wavelength contributes nothing the table
  // knows of: such a wavelength gets the 380-nm row rather than a value read from
  // rows that belong to longer wavelengths.
  const float within_table = wavelength < table_start ? table_start : wavelength;

  const float q = stored_single((extended{within_table} - table_start) / table_step);
  const float n = std::floor(q);
  const float u = stored_single(extended{q} - n);

  const auto read_row = [&](std::size_t k, int listing) {
    const CumulativeRead read = stream.read_cumulative_row_at(k);
    if (read.out_of_data) lookup.failures.push_back({colour::Failure::Kind::out_of_data, listing});
    return read.row;
  };
  // The rows are read at their places, as if read one by one from the table's start:
  // each passed-over row beyond the table's last fails on its own.
  const std::size_t passed = n > 0 ? static_cast<std::size_t>(n) : 0;
  for (std::size_t k = cumulative_row_count; k + 1 < passed; ++k) {
    lookup.failures.push_back({colour::Failure::Kind::out_of_data, listings.passed_over});
  }
  // Below 385 nm there is no row before the row at; the formula then sees zeros, so a
  // result never depends on what an earlier lookup left behind.
  const CumulativeRow f0 =
      passed > 0 ? read_row(passed - 1, listings.passed_over) : CumulativeRow{0.0f, 0.0f, 0.0f};
  const CumulativeRow f1 = read_row(passed, listings.row_at);
  const CumulativeRow f2 = read_row(passed + 1, listings.row_after);
  const CumulativeRow f3 = read_row(passed + 2, listings.second_row_after);

  lookup.triple = {bessel(f0.X, f1.X, f2.X, f3.X, u), bessel(f0.Y, f1.Y, f2.Y, f3.Y, u),
                   bessel(f0.Z, f1.Z, f2.Z, f3.Z, u)};
  return lookup;
}

}  // namespace optcolour::classic
