#pragma once

#include <string>

namespace optcolour::numbers {

// The text of a number: a sign position (blank or "-"), then 7 (single) or 16 (double)
// significant digits without trailing zeros, fixed or scientific.
//   number_text(0.1f)          -> " .1"
//   number_text(12345678.0f)   -> " 1.234568E+07"
//   number_text(0.3 * 3)       -> " .9"
//   number_text(1e16)          -> " 1D+16"
std::string number_text(float value);
std::string number_text(double value);

}  // namespace optcolour::numbers
