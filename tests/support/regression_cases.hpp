#pragma once

#include <string>
#include <vector>

namespace optcolour::testing {

// One shared reference case: the keys typed, and the bytes the results file must hold
// afterwards.
struct RegressionCase {
  std::string keys;
  std::string file;
};

// The cases of a file that holds one JSON object {"keys": "...", "file": "<base64>"}
// per line, in a JSON array. Empty when the file cannot be read.
std::vector<RegressionCase> read_regression_cases(const std::string& path);

}  // namespace optcolour::testing
