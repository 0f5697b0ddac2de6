#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "tmux_pane.hpp"

namespace optcolour::testing {

inline bool running_in_ci() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace optcolour::testing

// Opens a test (or its SetUp) that drives a tmux pane. Without tmux the test is
// skipped on a developer's machine but fails under CI=true: there a skip would let
// every terminal test pass unseen.
#define NEEDS_TMUX()                                                                     \
  if (::optcolour::testing::TmuxPane::available()) {                                     \
  } else if (::optcolour::testing::running_in_ci())                                      \
    GTEST_FAIL() << "tmux is not installed (Debian: apt-get install tmux); under CI=true " \
                    "the terminal tests must run, not skip";                              \
  else                                                                                   \
    GTEST_SKIP() << "tmux is not installed"
