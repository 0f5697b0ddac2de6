// The first calculation for 600 nm driven through terminal mode, in a tmux pane of
// 80×25: the screen rows, the cursor waiting in row 24, and the program's end.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "needs_tmux.hpp"
#include "tmux_pane.hpp"
#include "worked_examples.hpp"

namespace optcolour::testing {
namespace {

TEST(TerminalSession, ShowsTheFirstCalculationAndWaitsInRow24) {
  NEEDS_TMUX();
  TmuxPane pane;
  pane.start("env TERM=xterm-256color " OPTCOLOUR_PROGRAM);
  ASSERT_TRUE(pane.shows("Eingabe der Grenzwellenl"));
  pane.send_keys("600 Enter");
  ASSERT_TRUE(pane.shows("l2 =-558.706"));

  const auto rows = pane.screen_rows();
  for (std::size_t row = 0; row < screen_for_600.size(); ++row) {
    EXPECT_EQ(rows[row], screen_for_600[row]) << "row " << row + 1;
  }
  EXPECT_EQ(rows[23], "");
  EXPECT_EQ(pane.pane_format("#{cursor_x},#{cursor_y}"), "0,23");

  pane.send_keys("3 Enter");
  ASSERT_TRUE(pane.shows("Press any key to continue"));
  pane.send_keys("x");
  ASSERT_TRUE(pane.ended());
  EXPECT_EQ(pane.file("status"), "0");
  EXPECT_EQ(pane.file("after"), pane.file("before"));
  EXPECT_EQ(std::filesystem::file_size(pane.directory() + "/dedazovo.dat"), record_for_600.size());
}

// Stopped from outside (kill -TSTP) under a shell with job control, the program gives
// the terminal back as it found it; brought back with fg, it takes raw mode and the
// alternate screen again and draws the whole screen anew, and Enter computes.
TEST(TerminalSession, AStopGivesTheTerminalBackAndFgTakesItAgain) {
  NEEDS_TMUX();
  TmuxPane pane;
  pane.start_as_job("env TERM=xterm-256color " OPTCOLOUR_PROGRAM);
  ASSERT_TRUE(pane.shows("Eingabe der Grenzwellenl"));
  pane.send_keys("6 0");
  ASSERT_TRUE(pane.shows("? 60"));

  pane.signal_program(SIGTSTP);
  ASSERT_TRUE(pane.job_stopped());
  EXPECT_FALSE(pane.file("before").empty());
  EXPECT_EQ(pane.file("while_stopped"), pane.file("before"));
  EXPECT_EQ(pane.pane_format("#{alternate_on}"), "0");
  EXPECT_EQ(pane.pane_format("#{cursor_flag}"), "1");

  pane.resume_job();
  ASSERT_TRUE(pane.eventually([&] { return pane.pane_format("#{alternate_on}") == "1"; }));
  // The alternate screen comes back empty: what shows was drawn anew.
  ASSERT_TRUE(pane.shows("? 60"));
  EXPECT_NE(pane.screen_text().find("Eingabe der Grenzwellenl"), std::string::npos);
  pane.send_keys("0 Enter");
  ASSERT_TRUE(pane.shows("l2 =-558.706"));
  const auto rows = pane.screen_rows();
  for (std::size_t row = 0; row < screen_for_600.size(); ++row) {
    EXPECT_EQ(rows[row], screen_for_600[row]) << "row " << row + 1;
  }

  pane.send_keys("3 Enter");
  ASSERT_TRUE(pane.shows("Press any key to continue"));
  pane.send_keys("x");
  ASSERT_TRUE(pane.ended());
  EXPECT_EQ(pane.file("status"), "0");
  EXPECT_EQ(pane.file("after"), pane.file("before"));
}

}  // namespace
}  // namespace optcolour::testing
