// A long table ended from outside: the file ends after a whole row, and the process
// ends by the signal, so a shell sees 128 + N. A reader that takes nothing more cannot
// hold the table for ever: the same signal again ends it at once.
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

// 3,800,001 rows: far more than the table writes before the signal comes.
const std::vector<std::string> long_table = {"table", "380", "760", "0.0001"};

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

class TableEndedBySignal : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/optcolour-table-signals-XXXXXX";
    directory_ = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string directory_;
};

TEST_F(TableEndedBySignal, TheFileEndsAfterAWholeRow) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const std::string path = directory_ + "/table.csv";
    Launch table;
    table.arguments = long_table;
    table.output = Stream::write_to(path);
    const pid_t pid = launch(table);
    ASSERT_GT(pid, 0);
    // Some rows are out: the table is under way, and its handlers are in place.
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
    EXPECT_LT(rows, 3'800'001U);
  }
}

// The table's standard output is a pipe the test never reads: the row under way can
// never be finished. A first SIGTERM is noted; the second ends the process at once.
TEST_F(TableEndedBySignal, ASecondSignalEndsItWhileNoReaderTakesTheLastRow) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  Launch table;
  table.arguments = long_table;
  table.output = Stream::descriptor(ends[1]);
  const pid_t pid = launch(table);
  close(ends[1]);
  ASSERT_GT(pid, 0);
  const int capacity = fcntl(ends[0], F_GETPIPE_SZ);
  ASSERT_TRUE(eventually([&] {
    int waiting = 0;
    return ioctl(ends[0], FIONREAD, &waiting) == 0 && waiting >= capacity;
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
