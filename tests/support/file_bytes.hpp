#pragma once

#include <string>

namespace optcolour::testing {

// The whole content of the file; empty if it cannot be read.
std::string file_bytes(const std::string& path);

}  // namespace optcolour::testing
