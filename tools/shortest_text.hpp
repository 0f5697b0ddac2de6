#pragma once

#include <string>

namespace optcolour::tools {

// The shortest text that reads back as the same double, so a generated table holds
// exactly the value its recipe computed: 0.1 -> "0.1", 3.917e-06 -> "3.917e-06", 1.0 -> "1".
std::string shortest_text(double value);

}  // namespace optcolour::tools
