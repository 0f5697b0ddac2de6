#pragma once

#include <string>

namespace optcolour::app {

// A number as a picture shows it: the digits the dialogue shows for it, without the
// dialogue's sign blank, and with a 0 before a leading decimal point, so the value
// read off the picture is the dialogue's value to the digits shown.
//   .3597173f -> "0.3597173"     -558.706 -> "-558.706"     600.0f -> "600"
std::string shown_number(float value);
std::string shown_number(double value);

}  // namespace optcolour::app
