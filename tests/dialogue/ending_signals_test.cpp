// The calculator in a pseudo-terminal of the test's own, ended from outside by each
// signal whose default action ends a process: the terminal gets its modes and its
// main screen back, and then the process ends by that very signal (WIFSIGNALED), so a
// shell sees 128 + N as for any other program. Also stopped and continued from outside
// (the stop asked for with SIGTSTP is in terminal_session_test.cpp, under a shell).
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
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

#include "launch.hpp"

namespace optcolour::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class CalculatorInTerminal {
 public:
  explicit CalculatorInTerminal(const std::function<void()>& in_child = {}) {
    char pattern[] = "/tmp/optcolour-signals-XXXXXX";
    directory_ = mkdtemp(pattern);
    winsize size{25, 80, 0, 0};
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
    tcgetattr(slave_, &before_);
    Launch program;
    program.directory = directory_;
    program.input = program.output = program.errors = Stream::terminal(slave_);
    program.environment = {"TERM=xterm-256color"};
    program.in_child = [in_child] {
      // SIGQUIT's default dumps core; none is wanted in the test's directory.
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      if (in_child) in_child();
    };
    pid_ = launch(program);
  }

  ~CalculatorInTerminal() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
    std::filesystem::remove_all(directory_);
  }

  // Reads the terminal until the text has come since the last look, within a deadline.
  bool shows(std::string_view text) {
    const auto deadline = Clock::now() + 20s;
    while (Clock::now() < deadline) {
      read_some(100ms);
      const auto found = seen_.find(text);
      if (found != std::string::npos) {
        seen_.erase(0, found + text.size());
        return true;
      }
    }
    return false;
  }

  void type(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void signal(int number) { kill(pid_, number); }

  // How the program ended, if it did within the time. What it wrote until then is
  // read as well.
  std::optional<Ending> end_within(std::chrono::milliseconds time) {
    const auto deadline = Clock::now() + time;
    for (;;) {
      read_some(0ms);
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        while (read_some(0ms)) {
        }
        return ending_of(status);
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

  // The modes the terminal had before the program, as a shell sets them while the
  // program is stopped.
  void set_modes_as_before() { tcsetattr(slave_, TCSANOW, &before_); }

  // What came since the last text that shows() found.
  const std::string& seen() const { return seen_; }

 private:
  bool read_some(std::chrono::milliseconds wait) {
    pollfd watched{master_, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(wait.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t count = read(master_, buffer, sizeof buffer);
    if (count <= 0) return false;
    seen_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  std::string directory_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  termios before_{};
  std::string seen_;
};

constexpr std::string_view main_screen_again = "\x1b[?1049l";
constexpr std::string_view alternate_screen = "\x1b[?1049h";

TEST(EndingSignals, TheTerminalIsPutBackAndTheProcessEndsByTheSignal) {
  struct Case {
    const char* about;
    int signal;
  };
  const Case cases[] = {
      {"SIGINT", SIGINT},       {"SIGTERM", SIGTERM},     {"SIGHUP", SIGHUP},
      {"SIGQUIT", SIGQUIT},     {"SIGUSR1", SIGUSR1},     {"SIGUSR2", SIGUSR2},
      {"SIGALRM", SIGALRM},     {"SIGVTALRM", SIGVTALRM}, {"SIGPROF", SIGPROF},
      {"SIGXCPU", SIGXCPU},     {"SIGPWR", SIGPWR},       {"SIGRTMIN", SIGRTMIN},
      {"SIGRTMAX", SIGRTMAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.about);
    CalculatorInTerminal terminal;
    ASSERT_TRUE(terminal.shows("Grenzwellenl"));
    terminal.type("60");
    ASSERT_TRUE(terminal.shows("60"));
    terminal.signal(c.signal);
    const auto ending = terminal.end_within(10s);
    ASSERT_TRUE(ending.has_value()) << "still running";
    EXPECT_EQ(*ending, ended_by_signal(c.signal));
    EXPECT_TRUE(terminal.modes_as_before());
    EXPECT_NE(terminal.seen().find(main_screen_again), std::string::npos);
  }
}

// Raw mode makes Ctrl-C a byte; it ends the program as the SIGINT it stands for.
TEST(EndingSignals, CtrlCEndsAsSigint) {
  CalculatorInTerminal terminal;
  ASSERT_TRUE(terminal.shows("Grenzwellenl"));
  terminal.type("\x03");
  const auto ending = terminal.end_within(10s);
  ASSERT_TRUE(ending.has_value()) << "still running";
  EXPECT_EQ(*ending, ended_by_signal(SIGINT));
  EXPECT_TRUE(terminal.modes_as_before());
}

// A signal the program was started with ignored (nohup, a job started in the
// background) stays ignored, and SIGPIPE is ignored for the writes: the program goes on.
TEST(EndingSignals, IgnoredSignalsLeaveItRunning) {
  CalculatorInTerminal terminal([] { std::signal(SIGHUP, SIG_IGN); });
  ASSERT_TRUE(terminal.shows("Grenzwellenl"));
  terminal.signal(SIGHUP);
  terminal.signal(SIGPIPE);
  terminal.type("600\r");
  ASSERT_TRUE(terminal.shows("-558.706"));
  terminal.signal(SIGTERM);
  const auto ending = terminal.end_within(10s);
  ASSERT_TRUE(ending.has_value()) << "still running";
  EXPECT_EQ(*ending, ended_by_signal(SIGTERM));
}

// Stopped by SIGSTOP, which cannot be caught, the program learns of the stop only by
// SIGCONT; meanwhile a shell may have set its own modes. Going on, it takes raw mode
// again, so Enter (CR) computes, and draws the screen anew.
TEST(StopAndContinue, SigcontTakesRawModeAgainAfterAStopItCouldNotSee) {
  CalculatorInTerminal terminal;
  ASSERT_TRUE(terminal.shows("Grenzwellenl"));
  terminal.signal(SIGSTOP);
  terminal.set_modes_as_before();
  terminal.signal(SIGCONT);
  // Raw mode is back before the alternate screen is asked for again; keys typed
  // earlier would have met the shell's modes.
  ASSERT_TRUE(terminal.shows(alternate_screen));
  ASSERT_TRUE(terminal.shows("Grenzwellenl"));
  terminal.type("600\r");
  ASSERT_TRUE(terminal.shows("-558.706"));
  terminal.signal(SIGTERM);
  const auto ending = terminal.end_within(10s);
  ASSERT_TRUE(ending.has_value()) << "still running";
  EXPECT_EQ(*ending, ended_by_signal(SIGTERM));
  EXPECT_TRUE(terminal.modes_as_before());
}

}  // namespace
}  // namespace optcolour::testing
