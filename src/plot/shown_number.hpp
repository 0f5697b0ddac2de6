#pragma once

#include <string>

namespace optcolour::plot {

// A number as a picture shows it: the digits the dialogue shows for it, without the
// dialogue's sign blank, with a 0 before a leading decimal point, and written out where
// the dialogue gives a small number an exponent, so the value read off the picture is
// the dialogue's value to the digits shown.
//   .3597173f -> "0.3597173"     -558.706 -> "-558.706"     600.0f -> "600"
//   5.198798E-02 -> "0.05198798" 12345678.0f -> "1.234568E+07"
std::string shown_number(float value);
std::string shown_number(double value);

}  // namespace optcolour::plot
