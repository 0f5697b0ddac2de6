#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "numbers/typed_decimal.hpp"

namespace optcolour::table {

// The wavelengths FROM, FROM + STEP, … up to and including TO, each the exact decimal
// FROM + k·STEP, so no rounding drift accumulates from row to row.
//   380, 381, 0.25 -> "380", "380.25", "380.5", "380.75", "381"
class WavelengthGrid {
 public:
  static constexpr std::uint64_t most_rows = 10'000'000;

  // The grid, or one line saying what is wrong with the arguments: FROM below the
  // shortest wavelength, TO below FROM, STEP not positive, more than most_rows rows,
  // or rows with more digits than a typed wavelength may have.
  static std::variant<WavelengthGrid, std::string> make(const numbers::TypedDecimal& from,
                                                        const numbers::TypedDecimal& to,
                                                        const numbers::TypedDecimal& step,
                                                        float shortest_wavelength);

  std::uint64_t size() const { return rows_; }

  // The k-th wavelength's decimal text, as it would be typed: "380.25".
  std::string text(std::uint64_t k) const;

 private:
  using Scaled = unsigned __int128;  // a decimal times 10^scale_

  WavelengthGrid(Scaled from, Scaled step, std::uint64_t rows, int scale)
      : from_(from), step_(step), rows_(rows), scale_(scale) {}

  Scaled from_;
  Scaled step_;
  std::uint64_t rows_;
  int scale_;
};

}  // namespace optcolour::table
