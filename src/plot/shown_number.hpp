#pragma once

#include <string>

namespace optcolour::plot {

// A number as a picture shows it. A float (the calculation's x, y, Y and M) in the
// digits the dialogue shows for it, without the dialogue's sign blank, with a 0 before a
// leading decimal point, and written out where the dialogue gives a small number an
// exponent; a double (a limit's Y) in the shortest text that reads back to it, so a Y
// typed as 8.3 is labelled 8.3, not with the dialogue's sixteen digits 8.300000000000001.
//   .3597173f -> "0.3597173"     5.198798E-02f -> "0.05198798"   12345678.0f -> "1.234568E+07"
//   8.3 -> "8.3"                 0.000001 -> "1e-06"
std::string shown_number(float value);
std::string shown_number(double value);

// A wavelength as the table's l and lc give it: to the thousandth of a nanometre, without
// trailing zeros.
//   555.4450000000001 -> "555.445"     600.0f -> "600"     -558.7064 -> "-558.706"
std::string shown_wavelength(double value);

}  // namespace optcolour::plot
