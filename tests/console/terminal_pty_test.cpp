// The console in terminal mode, run in a real pseudo-terminal: a tmux pane of 80×25
// running the small driver program (terminal_driver.cpp). tmux keeps the screen, so
// the test reads it back as text; a shell around the driver records the terminal
// settings before and after and the exit status.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string run_command(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
  pclose(pipe);
  return output;
}

std::string without_trailing_blanks(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

class TerminalMode : public ::testing::Test {
 protected:
  void SetUp() override {
    if (run_command("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
    char pattern[] = "/tmp/optcolour-terminal-XXXXXX";
    directory_ = mkdtemp(pattern);
  }

  void TearDown() override {
    if (directory_.empty()) return;
    stop();
    fs::remove_all(directory_);
  }

  void stop() {
    if (!socket_.empty()) tmux("kill-server");
  }

  // Starts the driver in a fresh 80×25 pane, on a tmux server of its own (a server
  // just told to end may still hold its socket), with the socket in the test's
  // directory so that nothing is left behind.
  void start(const std::string& driver_argument = "", const std::string& no_color = "") {
    static int servers = 0;
    socket_ = directory_ + "/tmux-" + std::to_string(++servers);
    std::ofstream script(directory_ + "/run.sh");
    script << "cd " << directory_ << "\n"
           << "stty -g > before\n"
           << "sh -c 'echo $$ > pid; exec env TERM=xterm-256color NO_COLOR=" << no_color << " "
           << TERMINAL_DRIVER << " " << driver_argument << "'\n"
           << "echo $? > status\n"
           << "stty -g > after\n"
           // The pane stays alive: tmux does not keep the cursor state of a dead pane.
           << "touch finished\n"
           << "exec sleep 600\n";
    script.close();
    tmux("-f /dev/null new-session -d -x 80 -y 25 -s driver 'sh " + directory_ + "/run.sh'");
  }

  std::string tmux(const std::string& arguments) {
    return run_command("tmux -S " + socket_ + " " + arguments + " 2>/dev/null");
  }

  void send_keys(const std::string& keys) { tmux("send-keys -t driver " + keys); }

  std::string pane_format(const std::string& format) {
    return without_trailing_blanks(tmux("display-message -p -t driver '" + format + "'"));
  }

  std::string screen_text() { return tmux("capture-pane -p -t driver"); }
  // The screen with its colours and attributes as escape sequences.
  std::string screen_with_attributes() { return tmux("capture-pane -e -p -t driver"); }

  std::vector<std::string> screen_rows() {
    std::vector<std::string> rows;
    std::istringstream lines(screen_text());
    for (std::string line; std::getline(lines, line);) rows.push_back(without_trailing_blanks(line));
    rows.resize(25);
    return rows;
  }

  // Waits, with a deadline generous enough for a loaded machine, until the condition
  // holds.
  bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  bool shows(const std::string& text) {
    return eventually([&] { return screen_text().find(text) != std::string::npos; });
  }

  bool ended() {
    return eventually([&] { return fs::exists(directory_ + "/finished"); });
  }

  std::string file(const std::string& name) {
    std::ifstream in(directory_ + "/" + name);
    return without_trailing_blanks(std::string(std::istreambuf_iterator<char>(in), {}));
  }

  void signal_driver(int signal) { kill(std::stoi(file("pid")), signal); }

  // After the driver: exit status 0, the terminal settings as before, the main screen
  // back with the cursor visible.
  void expect_clean_exit() {
    EXPECT_EQ(file("status"), "0");
    EXPECT_FALSE(file("before").empty());
    EXPECT_EQ(file("after"), file("before"));
    EXPECT_EQ(pane_format("#{alternate_on}"), "0");
    EXPECT_EQ(pane_format("#{cursor_flag}"), "1");
    EXPECT_EQ(screen_text().find("Wellenl"), std::string::npos);
  }

  std::string directory_;
  std::string socket_;
};

TEST_F(TerminalMode, ShowsTheScreenReadsANumberAndEndsAfterAKey) {
  start();
  ASSERT_TRUE(shows("Zahl?"));
  EXPECT_EQ(pane_format("#{pane_title}"), "Untitled");
  EXPECT_EQ(pane_format("#{alternate_on}"), "1");
  EXPECT_EQ(screen_rows()[0], "Wellenlänge ┌─┐");
  // Bright white on the dark blue of colour 0.
  EXPECT_NE(screen_with_attributes().find("\x1b[38;2;255;255;255m\x1b[48;2;0;0;170mWellenl"), std::string::npos);
  // The number input shows the cursor after the prompt " Zahl? ".
  EXPECT_EQ(pane_format("#{cursor_flag} #{cursor_x},#{cursor_y}"), "1 7,1");

  send_keys("1 2 , Left F1 . 5 Enter");
  ASSERT_TRUE(shows("Press any key to continue"));
  const auto rows = screen_rows();
  EXPECT_EQ(rows[1], " Zahl? 12.5");
  EXPECT_EQ(rows[2], " 12.5");
  EXPECT_EQ(rows[24], "Press any key to continue");
  EXPECT_EQ(pane_format("#{cursor_flag}"), "0");

  send_keys("x");
  ASSERT_TRUE(ended());
  expect_clean_exit();
}

TEST_F(TerminalMode, NoColorLeavesColoursOut) {
  start("", "1");
  ASSERT_TRUE(shows("Zahl?"));
  const std::string screen = screen_with_attributes();
  EXPECT_NE(screen.find("Wellenlänge"), std::string::npos);
  EXPECT_EQ(screen.find("38;2"), std::string::npos);
  EXPECT_EQ(screen.find("48;2"), std::string::npos);
  signal_driver(SIGTERM);
  ASSERT_TRUE(ended());
  expect_clean_exit();
}

TEST_F(TerminalMode, ClosingEndsTheProgramAtOnce) {
  const std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"SIGTERM", [this] { signal_driver(SIGTERM); }},
      {"SIGHUP", [this] { signal_driver(SIGHUP); }},
      {"Ctrl-C", [this] { send_keys("C-c"); }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    stop();
    fs::remove(directory_ + "/finished");
    start();
    ASSERT_TRUE(shows("Zahl?"));
    send_keys("4 2");
    ASSERT_TRUE(shows("Zahl? 42"));
    close();
    ASSERT_TRUE(ended());
    expect_clean_exit();
  }
}

TEST_F(TerminalMode, ErrorBoxOverTheScreen) {
  start("box");
  ASSERT_TRUE(shows("Unhandled Error #4"));
  const std::string screen = screen_text();
  for (const char* text : {"Line: 30 (in main module)", "Out of DATA", "Continue?", "[ Yes ]   [ No ]"}) {
    EXPECT_NE(screen.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(screen_rows()[0], "Wellenlänge ┌─┐");
  EXPECT_NE(screen_with_attributes().find("\x1b[7m[ Yes ]"), std::string::npos);

  // Keys that do not answer leave the box; Tab moves the focus.
  send_keys("x Escape Up Tab");
  ASSERT_TRUE(eventually([&] { return screen_with_attributes().find("\x1b[7m[ No ]") != std::string::npos; }));
  send_keys("Right j");
  ASSERT_TRUE(shows("Weiter"));
  EXPECT_EQ(screen_text().find("Unhandled"), std::string::npos);
  EXPECT_EQ(screen_rows()[1], "Weiter");
  EXPECT_EQ(screen_rows()[12], "");

  signal_driver(SIGTERM);
  ASSERT_TRUE(ended());
  expect_clean_exit();
}

TEST_F(TerminalMode, ErrorBoxAnsweredNoEndsTheProgram) {
  start("box");
  ASSERT_TRUE(shows("Unhandled Error #4"));
  send_keys("Tab Enter");
  ASSERT_TRUE(ended());
  expect_clean_exit();
}

TEST_F(TerminalMode, CloseWhileTheBoxIsOpenWaitsForTheAnswer) {
  start("box");
  ASSERT_TRUE(shows("Unhandled Error #4"));
  signal_driver(SIGTERM);
  // The box still takes keys after the close request...
  send_keys("Tab");
  ASSERT_TRUE(eventually([&] { return screen_with_attributes().find("\x1b[7m[ No ]") != std::string::npos; }));
  EXPECT_FALSE(fs::exists(directory_ + "/finished"));
  // ...and the program ends once it is answered, even with Yes.
  send_keys("y");
  ASSERT_TRUE(ended());
  expect_clean_exit();
}

}  // namespace
