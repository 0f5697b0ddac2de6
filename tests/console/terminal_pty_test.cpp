// The console in terminal mode, run in a real pseudo-terminal: a tmux pane of 80×25
// running the small driver program (terminal_driver.cpp). tmux keeps the screen, so
// the test reads it back as text; a shell around the driver records the terminal
// settings before and after and the exit status.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "needs_tmux.hpp"
#include "tmux_pane.hpp"

namespace {

namespace fs = std::filesystem;

class TerminalMode : public ::testing::Test {
 protected:
  void SetUp() override {
    NEEDS_TMUX();
  }

  void start(const std::string& driver_argument = "", const std::string& no_color = "") {
    pane_.start("env TERM=xterm-256color NO_COLOR=" + no_color + " " + TERMINAL_DRIVER + " " + driver_argument);
  }

  // After the driver: exit status 0, the terminal settings as before, the main screen
  // back with the cursor visible.
  void expect_clean_exit() {
    EXPECT_EQ(pane_.file("status"), "0");
    EXPECT_FALSE(pane_.file("before").empty());
    EXPECT_EQ(pane_.file("after"), pane_.file("before"));
    EXPECT_EQ(pane_.pane_format("#{alternate_on}"), "0");
    EXPECT_EQ(pane_.pane_format("#{cursor_flag}"), "1");
    EXPECT_EQ(pane_.screen_text().find("Wellenl"), std::string::npos);
  }

  optcolour::testing::TmuxPane pane_;
};

TEST_F(TerminalMode, ShowsTheScreenReadsANumberAndEndsAfterAKey) {
  start();
  ASSERT_TRUE(pane_.shows("Zahl?"));
  EXPECT_EQ(pane_.pane_format("#{pane_title}"), "Untitled");
  EXPECT_EQ(pane_.pane_format("#{alternate_on}"), "1");
  EXPECT_EQ(pane_.screen_rows()[0], "Wellenlänge ┌─┐");
  // Bright white on the dark blue of colour 0.
  EXPECT_NE(pane_.screen_with_attributes().find("\x1b[38;2;255;255;255m\x1b[48;2;0;0;170mWellenl"), std::string::npos);
  // The number input shows the cursor after the prompt " Zahl? ".
  EXPECT_EQ(pane_.pane_format("#{cursor_flag} #{cursor_x},#{cursor_y}"), "1 7,1");

  pane_.send_keys("1 2 , Left F1 . 5 Enter");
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

TEST_F(TerminalMode, NoColorLeavesColoursOut) {
  start("", "1");
  ASSERT_TRUE(pane_.shows("Zahl?"));
  const std::string screen = pane_.screen_with_attributes();
  EXPECT_NE(screen.find("Wellenlänge"), std::string::npos);
  EXPECT_EQ(screen.find("38;2"), std::string::npos);
  EXPECT_EQ(screen.find("48;2"), std::string::npos);
  pane_.signal_program(SIGTERM);
  ASSERT_TRUE(pane_.ended());
  expect_clean_exit();
}

TEST_F(TerminalMode, ClosingEndsTheProgramAtOnce) {
  const std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"SIGTERM", [this] { pane_.signal_program(SIGTERM); }},
      {"SIGHUP", [this] { pane_.signal_program(SIGHUP); }},
      {"Ctrl-C", [this] { pane_.send_keys("C-c"); }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    start();
    ASSERT_TRUE(pane_.shows("Zahl?"));
    pane_.send_keys("4 2");
    ASSERT_TRUE(pane_.shows("Zahl? 42"));
    close();
    ASSERT_TRUE(pane_.ended());
    expect_clean_exit();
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
  expect_clean_exit();
}

TEST_F(TerminalMode, ErrorBoxAnsweredNoEndsTheProgram) {
  start("box");
  ASSERT_TRUE(pane_.shows("Unhandled Error #4"));
  pane_.send_keys("Tab Enter");
  ASSERT_TRUE(pane_.ended());
  expect_clean_exit();
}

TEST_F(TerminalMode, CloseWhileTheBoxIsOpenWaitsForTheAnswer) {
  start("box");
  ASSERT_TRUE(pane_.shows("Unhandled Error #4"));
  pane_.signal_program(SIGTERM);
  // The box still takes keys after the close request...
  pane_.send_keys("Tab");
  ASSERT_TRUE(pane_.eventually([&] { return pane_.screen_with_attributes().find("\x1b[7m[ No ]") != std::string::npos; }));
  EXPECT_FALSE(fs::exists(pane_.directory() + "/finished"));
  // ...and the program ends once it is answered, even with Yes.
  pane_.send_keys("y");
  ASSERT_TRUE(pane_.ended());
  expect_clean_exit();
}

}  // namespace
