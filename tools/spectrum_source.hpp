#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace optcolour::tools {

// The values of a 1-nm spectrum from first_nm as the initialiser of a generated table,
// five to a line (each line says where it starts), indented by `indent`:
//       61.5, 62.19, 62.88, 63.57, 64.26,  // 360 nm
void write_spectrum_values(std::ostream& out, const std::vector<double>& values, int first_nm, int indent);

// The variable a generated table of an illuminant is held in: "FL3.1" -> "illuminant_fl3_1",
// "LED-B1" -> "illuminant_led_b1".
std::string variable_of(const std::string& name);

}  // namespace optcolour::tools
