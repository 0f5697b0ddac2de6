#pragma once

#include <ostream>
#include <vector>

namespace optcolour::tools {

// The values of a 1-nm spectrum from 360 nm as the initialiser of a generated table, five
// to a line (a line starts on a multiple of 5 nm and says which), indented by `indent`:
//       61.5, 62.19, 62.88, 63.57, 64.26,  // 360 nm
void write_spectrum_values(std::ostream& out, const std::vector<double>& values, int indent);

}  // namespace optcolour::tools
