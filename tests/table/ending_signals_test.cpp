// A long run of each mode that writes rows (table, limits, inside) ended from outside:
// the file ends after a whole row, and the process ends by the signal, so a shell sees
// 128 + N. A reader that takes nothing more cannot hold the rows for ever: the same
// signal again ends the mode at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <cstring>
#include <string>
#include <thread>

#include "file_bytes.hpp"
#include "launch.hpp"

namespace optcolour::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Far more rows than each mode writes before the signal comes: 3,800,001 of the table,
// 10,000,000 of the limits, 500,000 of inside (its colours in a file the test writes).
struct LongRun {
  const char* mode;
  std::vector<std::string> arguments;
  std::size_t rows;

  friend void PrintTo(const LongRun& run, std::ostream* out) { *out << run.mode; }
};
const LongRun long_runs[] = {
    {"table", {"table", "380", "760", "0.0001"}, 3'800'001},
    {"limits", {"limits", "10", "20", "30", "40", "50", "60", "70", "80", "90", "95", "--points", "1000000"},
     10'000'000},
    {"inside", {"inside", "colours.txt"}, 500'000},
};

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + 20s;
  while (Clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// How the process ended, if it did within the deadline; otherwise it is killed.
std::optional<Ending> ending_of_process(pid_t pid) {
  int status = 0;
  if (!eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
  }
  return ending_of(status);
}

// Whether the process has a handler for the signal (SigCgt in /proc).
bool catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("SigCgt:")) continue;
    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
    return (mask >> (signal - 1)) & 1U;
  }
  return false;
}

class RowsEndedBySignal : public ::testing::TestWithParam<LongRun> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/optcolour-row-signals-XXXXXX";
    directory_ = mkdtemp(pattern);
    std::ofstream colours(directory_ + "/colours.txt");
    for (std::size_t i = 0; i < 500'000; ++i) colours << "0.3 0." << (100 + i % 400) << " " << 1 + i % 98 << "\n";
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string directory_;
};

INSTANTIATE_TEST_SUITE_P(Modes, RowsEndedBySignal, ::testing::ValuesIn(long_runs),
                         [](const ::testing::TestParamInfo<LongRun>& run) { return std::string(run.param.mode); });

TEST_P(RowsEndedBySignal, TheFileEndsAfterAWholeRow) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const std::string path = directory_ + "/rows.csv";
    Launch run;
    run.arguments = GetParam().arguments;
    run.directory = directory_;
    run.output = Stream::write_to(path);
    const pid_t pid = launch(run);
    ASSERT_GT(pid, 0);
    // Some rows are out: the mode is under way, and its handlers are in place.
    ASSERT_TRUE(eventually([&] {
      std::error_code not_yet;
      const auto size = std::filesystem::file_size(path, not_yet);
      return !not_yet && size > 0;
    }));
    kill(pid, signal);
    const auto ending = ending_of_process(pid);
    ASSERT_TRUE(ending.has_value()) << "still running";
    EXPECT_EQ(*ending, ended_by_signal(signal));

    const std::string bytes = file_bytes(path);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n');
    std::istringstream lines(bytes);
    std::string header;
    std::getline(lines, header);
    const auto fields = std::count(header.begin(), header.end(), ',');
    std::size_t rows = 0;
    for (std::string line; std::getline(lines, line); ++rows) {
      ASSERT_EQ(std::count(line.begin(), line.end(), ','), fields) << "row " << rows + 1 << ": " << line;
    }
    EXPECT_LT(rows, GetParam().rows);
  }
}

// The mode's standard output is a pipe the test never reads: the row under way can
// never be finished. A first SIGTERM is noted; the second ends the process at once.
TEST_P(RowsEndedBySignal, ASecondSignalEndsItWhileNoReaderTakesTheLastRow) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  Launch run;
  run.arguments = GetParam().arguments;
  run.directory = directory_;
  run.output = Stream::descriptor(ends[1]);
  const pid_t pid = launch(run);
  close(ends[1]);
  ASSERT_GT(pid, 0);
  // Full but for its last page at most: the rows go in whole, and a row that does not
  // fit what the last page has left waits for a page of its own.
  const int capacity = fcntl(ends[0], F_GETPIPE_SZ);
  const int page = static_cast<int>(sysconf(_SC_PAGESIZE));
  ASSERT_TRUE(eventually([&] {
    int waiting = 0;
    return ioctl(ends[0], FIONREAD, &waiting) == 0 && waiting > capacity - page;
  }));
  kill(pid, SIGTERM);
  // The handler goes with the first signal; a second sent before it is taken would
  // merge with the first.
  ASSERT_TRUE(eventually([&] { return !catches(pid, SIGTERM); }));
  kill(pid, SIGTERM);
  const auto ending = ending_of_process(pid);
  close(ends[0]);
  ASSERT_TRUE(ending.has_value()) << "still running";
  EXPECT_EQ(*ending, ended_by_signal(SIGTERM));
}

}  // namespace
}  // namespace optcolour::testing
