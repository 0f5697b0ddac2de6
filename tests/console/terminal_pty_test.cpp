// The console in terminal mode, run in a real pseudo-terminal: a tmux pane of 80×25
// (or the size a test asks for) running the small driver program (terminal_driver.cpp). tmux keeps the screen, so
// the test reads it back as text; a shell around the driver records the terminal
// settings before and after and the exit status.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "needs_tmux.hpp"
#include "tmux_pane.hpp"

namespace {

class TerminalMode : public ::testing::Test {
 protected:
  void SetUp() override {
    NEEDS_TMUX();
  }

  // The environment is the test's alone: NO_COLOR and COLORTERM as it sets them.
  void start(const std::string& driver_argument = "", const std::string& environment = "", int rows = 25) {
    pane_.start("env -u NO_COLOR -u COLORTERM TERM=xterm-256color " + environment + " " + TERMINAL_DRIVER + " " +
                    driver_argument,
                rows);
  }

  // After the driver: the exit status (the shell's 128 + N after a signal), the
  // terminal settings as before, the main screen back with the cursor visible.
  void expect_clean_exit(const std::string& status = "0") {
    EXPECT_EQ(pane_.file("status"), status);
    EXPECT_FALSE(pane_.file("before").empty());
    EXPECT_EQ(pane_.file("after"), pane_.file("before"));
    EXPECT_EQ(pane_.pane_format("#{alternate_on}"), "0");
    EXPECT_EQ(pane_.pane_format("#{cursor_flag}"), "1");
    EXPECT_EQ(pane_.screen_text().find("Wellenl"), std::string::npos);
  }

  // Closing the window: a signal of either kind, or Ctrl-C, which ends the program as
  // SIGINT; each with the status the shell then sees.
  struct WayToClose {
    std::string name;
    std::function<void()> close;
    std::string status;
  };
  std::vector<WayToClose> ways_to_close() {
    return {
        {"SIGTERM", [this] { pane_.signal_program(SIGTERM); }, "143"},
        {"SIGHUP", [this] { pane_.signal_program(SIGHUP); }, "129"},
        {"Ctrl-C", [this] { pane_.send_keys("C-c"); }, "130"},
    };
  }

  optcolour::testing::TmuxPane pane_;
};

TEST_F(TerminalMode, ShowsTheScreenReadsANumberAndEndsAfterAKey) {
  start("", "COLORTERM=truecolor");
  ASSERT_TRUE(pane_.shows("Zahl?"));
  EXPECT_EQ(pane_.pane_format("#{pane_title}"), "Untitled");
  EXPECT_EQ(pane_.pane_format("#{alternate_on}"), "1");
  EXPECT_EQ(pane_.screen_rows()[0], "Wellenlänge ┌─┐");
  // Bright white on the dark blue of colour 0.
  EXPECT_NE(pane_.screen_with_attributes().find("\x1b[38;2;255;255;255m\x1b[48;2;0;0;170mWellenl"), std::string::npos);
  // The number input shows the cursor after the prompt " Zahl? ".
  EXPECT_EQ(pane_.pane_format("#{cursor_flag} #{cursor_x},#{cursor_y}"), "1 7,1");

  // Ctrl-J neither ends the input nor types anything.
  pane_.send_keys("1 C-j 2 , Left F1 . 5 Enter");
  ASSERT_TRUE(pane_.shows("Press any key to continue"));
  const auto rows = pane_.screen_rows();
  EXPECT_EQ(rows[1], " Zahl? 12.5");
  EXPECT_EQ(rows[2], " 12.5");
  EXPECT_EQ(rows[24], "Press any key to continue");
  EXPECT_EQ(pane_.pane_format("#{cursor_flag}"), "0");

  pane_.send_keys("x");
  ASSERT_TRUE(pane_.ended());
  expect_clean_exit();
}

TEST_F(TerminalMode, KeysThatArriveTogetherAreAllKept) {
  start();
  ASSERT_TRUE(pane_.shows("Zahl?"));
  pane_.send_keys("-l 1234567890123456789");
  pane_.send_keys("Enter");
  ASSERT_TRUE(pane_.shows("Press any key to continue"));
  EXPECT_EQ(pane_.screen_rows()[1], " Zahl? 1234567890123456789");
  EXPECT_EQ(pane_.screen_rows()[2], " 1.234567890123457D+18");
  pane_.send_keys("x");
  ASSERT_TRUE(pane_.ended());
}

TEST_F(TerminalMode, TwentyFourRowsShowTheScreenUntilRow25IsWritten) {
  start("", "", 24);
  ASSERT_TRUE(pane_.shows("Zahl?"));
  EXPECT_EQ(pane_.screen_rows()[0], "Wellenlänge ┌─┐");
  pane_.send_keys("5 Enter");
  ASSERT_TRUE(pane_.shows("Press any key to continue"));
  const auto rows = pane_.screen_rows();
  EXPECT_EQ(rows[0], " Zahl? 5");
  EXPECT_EQ(rows[1], " 5");
  EXPECT_EQ(rows[23], "Press any key to continue");
  EXPECT_EQ(pane_.screen_text().find("Please make"), std::string::npos);
  pane_.send_keys("x");
  ASSERT_TRUE(pane_.ended());
  expect_clean_exit();
}

TEST_F(TerminalMode, FewerThan24RowsGetTheSizeNotice) {
  start("", "", 23);
  ASSERT_TRUE(pane_.shows("this program needs 80 x 24 characters,"));
  EXPECT_EQ(pane_.screen_text().find("Wellenl"), std::string::npos);
  pane_.signal_program(SIGTERM);
  ASSERT_TRUE(pane_.ended());
}

TEST_F(TerminalMode, ColoursAsDeepAsTheTerminalSaysItShows) {
  const std::string standard = "\x1b[97m\x1b[44mWellenl";
  const std::string direct = "\x1b[38;2;255;255;255m\x1b[48;2;0;0;170mWellenl";
  const std::pair<std::string, std::string> cases[] = {
      {"", standard},
      {"COLORTERM=256color", standard},
      {"COLORTERM=truecolor", direct},
      {"COLORTERM=24bit", direct},
  };
  for (const auto& [environment, first_row] : cases) {
    SCOPED_TRACE(environment);
    start("", environment);
    ASSERT_TRUE(pane_.shows("Zahl?"));
    EXPECT_NE(pane_.screen_with_attributes().find(first_row), std::string::npos);
    pane_.signal_program(SIGTERM);
    ASSERT_TRUE(pane_.ended());
  }
}

// Standard input a terminal, standard output a pipe: stream mode, in which the user
// must see each prompt before typing the answer.
TEST_F(TerminalMode, PipedOutputShowsEachPromptBeforeItIsAnswered) {
  start("| cat");
  ASSERT_TRUE(pane_.shows("Wellenlänge ┌─┐\n Zahl?"));
  pane_.send_keys("7 Enter");
  ASSERT_TRUE(pane_.shows("Press any key to continue"));
  pane_.send_keys("x Enter");
  ASSERT_TRUE(pane_.ended());
}

TEST_F(TerminalMode, NoColorLeavesColoursOut) {
  start("", "NO_COLOR=1 COLORTERM=truecolor");
  ASSERT_TRUE(pane_.shows("Zahl?"));
  const std::string screen = pane_.screen_with_attributes();
  EXPECT_NE(screen.find("Wellenlänge"), std::string::npos);
  EXPECT_EQ(screen.find("38;2"), std::string::npos);
  EXPECT_EQ(screen.find("48;2"), std::string::npos);
  pane_.signal_program(SIGTERM);
  ASSERT_TRUE(pane_.ended());
  expect_clean_exit("143");
}

TEST_F(TerminalMode, ClosingEndsTheProgramAtOnce) {
  for (const auto& [name, close, status] : ways_to_close()) {
    SCOPED_TRACE(name);
    start();
    ASSERT_TRUE(pane_.shows("Zahl?"));
    pane_.send_keys("4 2");
    ASSERT_TRUE(pane_.shows("Zahl? 42"));
    close();
    ASSERT_TRUE(pane_.ended());
    expect_clean_exit(status);
  }
}

TEST_F(TerminalMode, ErrorBoxOverTheScreen) {
  start("box");
  ASSERT_TRUE(pane_.shows("Unhandled Error #4"));
  const std::string screen = pane_.screen_text();
  for (const char* text : {"Line: 30 (in main module)", "Out of DATA", "Continue?", "[ Yes ]   [ No ]"}) {
    EXPECT_NE(screen.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(pane_.screen_rows()[0], "Wellenlänge ┌─┐");
  EXPECT_NE(pane_.screen_with_attributes().find("\x1b[7m[ Yes ]"), std::string::npos);

  // Keys that do not answer leave the box; Tab moves the focus.
  pane_.send_keys("x Escape Up Tab");
  ASSERT_TRUE(pane_.eventually([&] { return pane_.screen_with_attributes().find("\x1b[7m[ No ]") != std::string::npos; }));
  pane_.send_keys("Right j");
  ASSERT_TRUE(pane_.shows("Weiter"));
  EXPECT_EQ(pane_.screen_text().find("Unhandled"), std::string::npos);
  EXPECT_EQ(pane_.screen_rows()[1], "Weiter");
  EXPECT_EQ(pane_.screen_rows()[12], "");

  pane_.signal_program(SIGTERM);
  ASSERT_TRUE(pane_.ended());
  expect_clean_exit("143");
}

TEST_F(TerminalMode, ErrorBoxAnsweredNoEndsTheProgram) {
  start("box");
  ASSERT_TRUE(pane_.shows("Unhandled Error #4"));
  pane_.send_keys("Tab Enter");
  ASSERT_TRUE(pane_.ended());
  expect_clean_exit();
}

TEST_F(TerminalMode, ClosingWhileTheBoxIsOpenEndsAtOnce) {
  for (const auto& [name, close, status] : ways_to_close()) {
    SCOPED_TRACE(name);
    start("box");
    ASSERT_TRUE(pane_.shows("Unhandled Error #4"));
    close();
    ASSERT_TRUE(pane_.ended());
    expect_clean_exit(status);
  }
}

}  // namespace
