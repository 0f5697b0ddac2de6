// The shared reference cases: typed sessions and the exact results file each must
// give, from an independent model of the computations.
#include <gtest/gtest.h>

#include "in_process_run.hpp"
#include "regression_cases.hpp"

namespace optcolour::testing {
namespace {

TEST(RegressionCases, EveryTypedSessionWritesTheReferenceResultsFile) {
  const std::vector<RegressionCase> cases = read_regression_cases(REGRESSION_CASES_JSON);
  ASSERT_EQ(cases.size(), 1000u);
  int differing = 0;
  for (const RegressionCase& c : cases) {
    const ProgramRun run = run_in_process(c.keys);
    if (run.results_file == c.file) continue;
    // The first few differences in full; a systematic fault would bury the log.
    if (++differing <= 5) {
      EXPECT_EQ(run.results_file, c.file) << "keys: " << c.keys;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace optcolour::testing
