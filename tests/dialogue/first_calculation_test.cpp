// The first calculation of a run for 600 nm, end to end: the screen rows and the
// record in the results file, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "in_process_run.hpp"
#include "worked_examples.hpp"

namespace optcolour::testing {
namespace {

TEST(FirstCalculation, ShowsHeaderThenTheResultsOf600AndWritesTheRecord) {
  const ProgramRun run = run_in_process("600\r3\r");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.results_file, record_for_600);

  const auto lines = run.transcript_lines();
  const std::vector<std::string> header = {
      "                                 ┌──────────────────────┐",
      " kompensative Wellenlängen      380 nm -- 493.8 nm    569.6 nm -- 760 nm",
      "                                            └──────────────────────┘",
      "",
      "",
      " Eingabe der Grenzwellenlänge:? 600",
  };
  // The header must start the transcript at row 0, ending with the echoed 600.
  EXPECT_EQ(find_rows(lines, header), 0u) << run.transcript;
  const std::size_t results = find_rows(lines, screen_for_600);
  ASSERT_NE(results, std::string::npos) << run.transcript;
  ASSERT_GT(lines.size(), results + screen_for_600.size());
  // The correction prompt must follow the results block directly, with nothing after k=? on its
  // row.
  EXPECT_EQ(lines[results + screen_for_600.size()], " Korrekturbetrag für l oder lc: k=?");
  EXPECT_EQ(lines.back(), "Press any key to continue");
}

TEST(FirstCalculation, RestartEmptiesAnOldResultsFile) {
  // The prepare hook fills dedazovo.dat with 5000 bytes before the run. Finding only the record
  // for 600 afterwards shows the file is emptied rather than appended to.
  const ProgramRun run = run_in_process("600\r3\r", [](const std::string& directory) {
    std::ofstream(directory + "/dedazovo.dat") << std::string(5000, 'x');
  });
  EXPECT_EQ(run.results_file, record_for_600);
}

}  // namespace
}  // namespace optcolour::testing
