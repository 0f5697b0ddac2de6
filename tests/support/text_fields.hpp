#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace optcolour::testing {

// The fields of a line of CSV output or of a cell, between every separator, empty ones
// included: "a,,b" -> "a", "", "b".
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace optcolour::testing
