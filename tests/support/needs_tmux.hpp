#pragma once

#include <gtest/gtest.h>

#include "running_in_ci.hpp"
#include "tmux_pane.hpp"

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
