#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace optcolour::numbers {

// A number given outside the dialogue (a command-line argument), taken only as a
// decimal the dialogue accepts when it is typed at the wavelength prompt: [-] digits
// [. digits] [E [sign] digits]. Its exact decimal value is digits × 10^exponent, and
// its value is the single-precision number the dialogue stores for it.
//   "600"    -> 6 × 10^2, 600f        "0.25" -> 25 × 10^-2, 0.25f
//   "3.8E2"  -> 38 × 10^1, 380f       "&H1F", "1,5", "12.3456789", "abc" -> nothing
struct TypedDecimal {
  bool negative;
  std::string digits;  // without leading or trailing zeros; "" for zero
  int exponent;
  float value;
};
std::optional<TypedDecimal> typed_decimal(std::string_view text);

}  // namespace optcolour::numbers
