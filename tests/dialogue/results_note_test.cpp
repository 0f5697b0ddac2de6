// Where the results went: in terminal mode one line on the terminal's own screen once
// the program's screen is gone; a transcript gets nothing extra.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_run.hpp"
#include "tmux_pane.hpp"

namespace optcolour::testing {
namespace {

TEST(ResultsNote, TerminalNamesTheFileAndItsCalculationsAfterTheScreenIsGone) {
  if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane;
  pane.start("env TERM=xterm-256color " OPTCOLOUR_PROGRAM);
  ASSERT_TRUE(pane.shows("Eingabe der Grenzwellenl"));
  pane.send_keys("600 Enter");
  ASSERT_TRUE(pane.shows("l2 =-558.706"));
  // A second calculation from lc + 0, then the end.
  pane.send_keys("2 0 Enter 3 Enter");
  ASSERT_TRUE(pane.shows("Press any key to continue"));
  EXPECT_EQ(pane.screen_text().find("Results of"), std::string::npos);
  pane.send_keys("x");
  ASSERT_TRUE(pane.ended());
  EXPECT_EQ(pane.pane_format("#{alternate_on}"), "0");
  EXPECT_NE(pane.screen_text().find("Results of 2 calculations: " + pane.directory() + "/dedazovo.dat\n"),
            std::string::npos)
      << pane.screen_text();
}

TEST(ResultsNote, TerminalSaysSoWhenTheFileCouldNotBeOpened) {
  if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane;
  std::filesystem::create_directory(pane.directory() + "/dedazovo.dat");
  pane.start("env TERM=xterm-256color " OPTCOLOUR_PROGRAM);
  ASSERT_TRUE(pane.shows("Unhandled Error #53"));
  pane.send_keys("n");
  ASSERT_TRUE(pane.ended());
  // With the system's reason the note is wider than the pane and wraps.
  std::string unwrapped = pane.screen_text();
  std::erase(unwrapped, '\n');
  EXPECT_NE(unwrapped.find("No results: " + pane.directory() + "/dedazovo.dat could not be opened: Is a directory"),
            std::string::npos)
      << pane.screen_text();
  // Only once: standard error, the same terminal, does not repeat it.
  EXPECT_EQ(unwrapped.find("optcolour: "), std::string::npos) << pane.screen_text();
  EXPECT_EQ(pane.file("status"), "1");
}

TEST(ResultsNote, TranscriptGetsNothingExtra) {
  const ProgramRun run = run_program("600\r3\r");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.transcript.find("Results"), std::string::npos);
  EXPECT_TRUE(run.transcript.ends_with("Press any key to continue\n"));
}

}  // namespace
}  // namespace optcolour::testing
