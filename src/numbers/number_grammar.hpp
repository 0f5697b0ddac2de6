#pragma once

#include <optional>
#include <string_view>

#include "numbers/precision.hpp"

namespace optcolour::numbers {

// Whether the edit text of a number input may stand, and its value in the precision
// asked for (a single value widened exactly). Every prefix of a valid number is
// accepted, so a number can be typed character by character; a refused character
// is dropped at the key. Nothing for a refused text.
//   "12.345678", single  -> 12.345678f      "12.3456789", single -> refused
//   "&H1F"               -> 31              "05"                 -> refused
//   "1E-", double        -> 1               "-"                  -> 0
std::optional<double> edit_text_value(std::string_view edit_text, Precision precision);

}  // namespace optcolour::numbers
