// A terminal that stops reading (a frozen connection, a suspended terminal emulator):
// the calculator in a pseudo-terminal of the test's own whose output the test stops
// reading while it makes the program redraw its screen again and again, until the
// program's writes find no room. A closing signal or Ctrl-C must still end it within a
// second, with the terminal's modes put back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <tuple>

#include "launch.hpp"

namespace optcolour::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class StalledTerminal {
 public:
  StalledTerminal() {
    char pattern[] = "/tmp/optcolour-stalled-XXXXXX";
    directory_ = mkdtemp(pattern);
    winsize size{25, 80, 0, 0};
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) return;
    tcgetattr(slave, &before_);
    Launch program;
    program.directory = directory_;
    program.input = program.output = program.errors = Stream::terminal(slave);
    program.environment = {"TERM=xterm-256color"};
    pid_ = launch(program);
    slave_ = slave;
  }

  ~StalledTerminal() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
    std::filesystem::remove_all(directory_);
  }

  // Reads the terminal until the text has come, within a deadline.
  bool shows(const std::string& text) {
    std::string seen;
    const auto deadline = Clock::now() + 20s;
    while (Clock::now() < deadline) {
      pollfd watched{master_, POLLIN, 0};
      if (poll(&watched, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t count = read(master_, buffer, sizeof buffer);
      if (count <= 0) return false;
      seen.append(buffer, static_cast<std::size_t>(count));
      if (seen.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Resizes the terminal again and again without reading it: each resize redraws the
  // whole screen, and soon the terminal has no room for more.
  void stall() {
    for (int i = 0; i < 200; ++i) {
      winsize size{25, static_cast<unsigned short>(i % 2 == 0 ? 81 : 80), 0, 0};
      ioctl(master_, TIOCSWINSZ, &size);
      std::this_thread::sleep_for(2ms);
    }
  }

  void type(const std::string& bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  void signal(int number) { kill(pid_, number); }

  // The exit status if the program ends within the time.
  std::optional<int> end_within(std::chrono::milliseconds time) {
    const auto deadline = Clock::now() + time;
    for (;;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return exit_status(status);
      }
      if (Clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(5ms);
    }
  }

  bool modes_as_before() {
    termios now{};
    tcgetattr(slave_, &now);
    return now.c_iflag == before_.c_iflag && now.c_oflag == before_.c_oflag &&
           now.c_lflag == before_.c_lflag && now.c_cflag == before_.c_cflag &&
           std::equal(std::begin(now.c_cc), std::end(now.c_cc), std::begin(before_.c_cc));
  }

 private:
  std::string directory_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  termios before_{};
};

TEST(StalledTerminal, ClosingEndsTheProgramWithinASecondAndPutsTheModesBack) {
  // Each ends the process by its signal (Ctrl-C by SIGINT): 128 + N.
  const std::tuple<const char*, std::function<void(StalledTerminal&)>, int> ways_to_close[] = {
      {"SIGTERM", [](StalledTerminal& terminal) { terminal.signal(SIGTERM); }, 128 + SIGTERM},
      {"SIGHUP", [](StalledTerminal& terminal) { terminal.signal(SIGHUP); }, 128 + SIGHUP},
      {"Ctrl-C", [](StalledTerminal& terminal) { terminal.type("\x03"); }, 128 + SIGINT},
  };
  for (const auto& [name, close, expected_status] : ways_to_close) {
    SCOPED_TRACE(name);
    StalledTerminal terminal;
    ASSERT_TRUE(terminal.shows("Grenzwellenl"));
    terminal.stall();
    close(terminal);
    const auto status = terminal.end_within(1s);
    ASSERT_TRUE(status.has_value()) << "still running a second after the close";
    EXPECT_EQ(*status, expected_status);
    EXPECT_TRUE(terminal.modes_as_before());
  }
}

}  // namespace
}  // namespace optcolour::testing
