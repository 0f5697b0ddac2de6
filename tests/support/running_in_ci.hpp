#pragma once

#include <cstdlib>
#include <string_view>

namespace optcolour::testing {

// Under CI=true a test that lacks a tool or a file fails instead of skipping.
inline bool running_in_ci() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace optcolour::testing
