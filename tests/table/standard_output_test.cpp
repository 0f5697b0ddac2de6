// The table as a whole process on a standard output that fills: a reader later than
// the table on a non-blocking pipe is waited for, never taken for a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "running_program.hpp"

namespace optcolour::testing {
namespace {

// 380 to 760 nm at 0.01 nm: a header and 38001 rows, some 7 MB, far more than a pipe
// holds, so the program meets a full pipe many times over.
TEST(TableStandardOutput, AReaderLateOnANonBlockingPipeGetsTheWholeTable) {
  RunningSetup setup;
  setup.arguments = {"table", "380", "760", "0.01"};
  setup.output = RunningOutput::slow_non_blocking_pipe;
  RunningProgram program(setup);
  program.end_input();
  EXPECT_EQ(program.wait(), 0);
  EXPECT_EQ(program.errors(), "");
  const std::string table = program.transcript();
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + 38001);
  EXPECT_TRUE(table.starts_with("input_nm,branch,"));
  EXPECT_NE(table.find("\n380,pair,380,569.672,"), std::string::npos);
  EXPECT_NE(table.find("\n760,pair,493.884,760,"), std::string::npos);
  EXPECT_TRUE(table.ends_with(",573.471,classic\n"));
}

}  // namespace
}  // namespace optcolour::testing
