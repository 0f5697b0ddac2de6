/*
 * Turns the typed FROM, TO and STEP into a grid of exact decimals. Each is scaled by 10^scale into
 * an unsigned 128-bit integer, where scale is the most fraction places any of them has, so row k
 * is from + k·step with no rounding. make checks the arguments in turn and returns the first
 * problem as one line of text. text(k) turns row k's integer back into the shortest decimal the
 * wavelength prompt accepts.
 */
#include "table/wavelength_grid.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace optcolour::table {
namespace {

// The significant digits of a number with a fraction that the wavelength prompt takes.
constexpr std::size_t typed_digits_with_fraction = 8;

using Scaled = unsigned __int128;

// The decimal times 10^scale as an integer; nothing when it does not fit.
std::optional<Scaled> scaled(const numbers::TypedDecimal& decimal, int scale) {
  Scaled value = 0;
  const Scaled most = ~Scaled{0};
  for (const char digit : decimal.digits) {
    // Before each digit, value·10 + 9 must still fit in 128 bits, or the decimal is refused.
    if (value > (most - 9) / 10) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(digit - '0');
  }
  // The digits are shifted by exponent + scale places: 381 (digits "381", exponent 0) at scale 2
  // gains two zeros, giving 38100, and 380.25 (digits "38025", exponent −2) gains none.
  for (int zeros = decimal.exponent + scale; zeros > 0; --zeros) {
    if (value > most / 10) return std::nullopt;
    value *= 10;
  }
  return value;
}

std::string decimal_digits(Scaled value) {
  std::string digits;
  // The do-while makes 0 come out as "0", not as an empty string.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return digits;
}

// The places after the point that the decimal needs.
int fraction_places(const numbers::TypedDecimal& decimal) { return std::max(0, -decimal.exponent); }

}  // namespace

std::variant<WavelengthGrid, std::string> WavelengthGrid::make(const numbers::TypedDecimal& from,
                                                               const numbers::TypedDecimal& to,
                                                               const numbers::TypedDecimal& step,
                                                               float shortest_wavelength) {
  if (from.value < shortest_wavelength) {
    char shortest[32];
    // %g writes the shortest wavelength without trailing zeros: 360 as "360".
    std::snprintf(shortest, sizeof shortest, "%g", shortest_wavelength);
    return std::string("FROM lies below ") + shortest + " nm, where the calculator's data begin";
  }
  if (step.negative || step.digits.empty()) return std::string("STEP is not positive");
  // This first check uses the parsed values; the scaled integers are compared again exactly below.
  if (to.negative || to.value < from.value) return std::string("TO lies below FROM");

  const int scale = std::max({fraction_places(from), fraction_places(to), fraction_places(step)});
  const auto from_scaled = scaled(from, scale);
  const auto to_scaled = scaled(to, scale);
  const auto step_scaled = scaled(step, scale);
  if (!from_scaled || !to_scaled || !step_scaled) {
    return std::string("the wavelengths need more digits than the calculator works with");
  }
  if (*to_scaled < *from_scaled) return std::string("TO lies below FROM");
  // Only a grid with a fraction is held to eight significant digits, measured on TO's scaled
  // integer: TO 830.25 at scale 2 is 83025, five digits.
  if (scale > 0) {
    const std::size_t longest = decimal_digits(*to_scaled).size();
    if (longest > typed_digits_with_fraction) {
      return "the wavelengths need " + std::to_string(longest) +
             " digits; a typed wavelength with a fraction has at most " +
             std::to_string(typed_digits_with_fraction);
    }
  }
  // Integer division keeps the last row at or below TO: 380 to 381 by 0.25 at scale 2 gives (38100
  // − 38000)/25 + 1 = 5 rows.
  const Scaled rows = (*to_scaled - *from_scaled) / *step_scaled + 1;
  if (rows > most_rows) {
    return "more than " + std::to_string(most_rows) + " rows from FROM to TO by STEP";
  }
  return WavelengthGrid(*from_scaled, *step_scaled, static_cast<std::uint64_t>(rows), scale);
}

std::string WavelengthGrid::text(std::uint64_t k) const {
  std::string digits = decimal_digits(from_ + step_ * k);
  if (scale_ == 0) return digits;
  const std::size_t places = static_cast<std::size_t>(scale_);
  // Zeros are padded on the left so that a digit stands before the point: 25 at scale 2 becomes
  // "025", then "0.25".
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  digits.insert(digits.size() - places, 1, '.');
  while (digits.back() == '0') digits.pop_back();
  // Trailing zeros and then a bare point are dropped: 38050 gives "380.50" and then "380.5", and
  // 38100 gives "381.00" and then "381".
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

}  // namespace optcolour::table
