// The first calculation for 600 nm driven through terminal mode, in a tmux pane of
// 80×25: the screen rows, the cursor waiting in row 24, and the program's end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "worked_examples.hpp"

namespace optcolour::testing {
namespace {

// Runs a shell command and returns everything it wrote to standard output; if popen fails the
// result is empty.
std::string run_command(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
  pclose(pipe);
  return output;
}

// Trailing blanks and newlines are stripped so that captured rows compare equal to the expected
// text.
std::string rstrip(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

class TerminalSession : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without tmux the test is skipped, and socket_ stays empty, so TearDown does nothing.
    if (run_command("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
    char pattern[] = "/tmp/optcolour-tmux-XXXXXX";
    directory_ = mkdtemp(pattern);
    // A socket named after the test process keeps this tmux server apart from any other server,
    // including those of parallel test runs.
    socket_ = "optcolour-test-" + std::to_string(getpid());
    // -f /dev/null ignores any user configuration; the pane is 80 by 25 and starts in the
    // temporary directory, so the results file lands there.
    tmux("-f /dev/null new-session -d -x 80 -y 25 -s calculator -c " + directory_ +
         " 'env TERM=xterm-256color " OPTCOLOUR_PROGRAM "'");
    // remain-on-exit keeps the dead pane, so pane_status can still read the exit status after the
    // program ends.
    tmux("set-option -t calculator remain-on-exit on");
  }

  void TearDown() override {
    if (socket_.empty()) return;
    tmux("kill-server");
    std::filesystem::remove_all(directory_);
  }

  std::string tmux(const std::string& arguments) {
    return run_command("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
  }

  std::vector<std::string> screen_rows() {
    std::vector<std::string> rows;
    const std::string capture = tmux("capture-pane -p -t calculator");
    std::size_t start = 0;
    for (std::size_t end; (end = capture.find('\n', start)) != std::string::npos; start = end + 1) {
      rows.push_back(rstrip(capture.substr(start, end - start)));
    }
    return rows;
  }

  // Waits (up to a generous deadline, for slow machines) until the pane shows the text
  // or the program has ended.
  bool wait_for(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (tmux("capture-pane -p -t calculator").find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Gives "1:0" once the pane is dead with exit status 0.
  std::string pane_status() { return rstrip(tmux("display-message -p -t calculator '#{pane_dead}:#{pane_dead_status}'")); }

  std::string directory_;
  std::string socket_;
};

TEST_F(TerminalSession, ShowsTheFirstCalculationAndWaitsInRow24) {
  ASSERT_TRUE(wait_for("Eingabe der Grenzwellenl"));
  tmux("send-keys -t calculator 600 Enter");
  ASSERT_TRUE(wait_for("l2 =-558.706"));

  const auto rows = screen_rows();
  ASSERT_GE(rows.size(), 24u);
  for (std::size_t row = 0; row < screen_for_600.size(); ++row) {
    EXPECT_EQ(rows[row], screen_for_600[row]) << "row " << row + 1;
  }
  // Row 24 (index 23) is blank and the cursor stands at its start; tmux counts from 0, so "0,23"
  // means column 1, row 24.
  EXPECT_EQ(rows[23], "");
  EXPECT_EQ(rstrip(tmux("display-message -p -t calculator '#{cursor_x},#{cursor_y}'")), "0,23");

  tmux("send-keys -t calculator 3 Enter");
  ASSERT_TRUE(wait_for("Press any key to continue"));
  // After the prompt any key ends the program.
  tmux("send-keys -t calculator x");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (pane_status() != "1:0" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(pane_status(), "1:0");
  // The results file holds exactly the bytes of one record for 600 nm, compared by size.
  EXPECT_EQ(std::filesystem::file_size(directory_ + "/dedazovo.dat"), record_for_600.size());
}

}  // namespace
}  // namespace optcolour::testing
