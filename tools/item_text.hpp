#pragma once

#include <string>

namespace optcolour::tools {

// The text of one stream item: the double rounded to 16 significant digits (ties to
// even), that decimal rounded to 15 (ties away from zero), trailing zeros dropped.
// Fixed notation with "0." before a fraction, unless it would need more than 15
// decimals (or the value reaches 10^15); then "d.ddd…E-xx".
//   item_text(380.0)                 -> "380"
//   item_text(0.0002)                -> "0.0002"
//   item_text(-0.0999122233362143)  -> "-9.99122233362143E-02"
//   item_text(18.11044223199815)    -> "18.1104422319982"   (not ...981: 16 digits, then 15)
std::string item_text(double value);

}  // namespace optcolour::tools
