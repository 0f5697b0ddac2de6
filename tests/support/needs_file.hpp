#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "running_in_ci.hpp"

// Opens a test (or its SetUp) that reads a reference file from outside the project, such
// as colord-data's tables. Without the file the test is skipped on a developer's machine
// with the reason, but fails under CI=true, where .ci/run installs the package.
#define NEEDS_FILE(path, package)                                                       \
  if (std::filesystem::exists(path)) {                                                  \
  } else if (::optcolour::testing::running_in_ci())                                     \
    GTEST_FAIL() << (path) << " is missing: install the package " << (package)           \
                 << " (under CI=true the data tests must run, not skip)";                \
  else                                                                                  \
    GTEST_SKIP() << (path) << " is missing: install the package " << (package)
