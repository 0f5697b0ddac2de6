#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "file_bytes.hpp"

namespace optcolour::testing {

// Standard output of a running program: a pipe the test reads, the same pipe
// non-blocking, of one page and read only after a pause (so that it fills), /dev/full,
// a pipe whose reader has already gone, or the descriptor closed.
enum class RunningOutput { pipe, slow_non_blocking_pipe, full_device, pipe_without_reader, closed };

// Standard input: a pipe the test writes as it goes, the same pipe non-blocking, or
// the descriptor closed.
enum class RunningInput { pipe, non_blocking_pipe, closed };

struct RunningSetup {
  // The program's arguments after its name; none for the dialogue.
  std::vector<std::string> arguments;
  RunningInput input = RunningInput::pipe;
  RunningOutput output = RunningOutput::pipe;
  // Prepares the directory before the start (a file in the way, a mount).
  std::function<void(const std::string& directory)> prepare;
  // Run in the child just before the program starts (a resource limit).
  std::function<void()> in_child;
};

// The built program as a process of its own in a fresh directory, typed into while it
// runs: for the tests of what the world does to a running program.
class RunningProgram {
 public:
  explicit RunningProgram(const RunningSetup& setup = {});
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  const std::string& directory() const { return directory_; }
  std::string results_path() const { return directory_ + "/dedazovo.dat"; }
  pid_t pid() const { return pid_; }

  void type(std::string_view keys);
  void end_input();
  // Waits until the transcript holds the text; false after a generous deadline.
  bool shows(std::string_view text);
  // Waits for the end: the exit status, or 128 + the signal that ended it.
  int wait();
  // Whether it has ended within the time.
  bool ends_within(std::chrono::milliseconds time);

  // What went to standard output and standard error so far (all of it once ended).
  std::string transcript();
  std::string errors();

 private:
  // The exit status, and everything the program wrote.
  void record_end(int exit_status);

  std::string directory_;
  pid_t pid_ = -1;
  int input_ = -1;
  int exit_status_ = -1;
  std::mutex captured_mutex_;
  std::string transcript_;
  std::string errors_;
  std::thread output_reader_;
  std::thread errors_reader_;
};

}  // namespace optcolour::testing
