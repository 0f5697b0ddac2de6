#pragma once

#include <sys/types.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace optcolour::testing {

// What one of the program's standard descriptors 0, 1 and 2 becomes.
//   Stream::read_from("/dev/null")     input that ends at once
//   Stream::write_to("/dev/full")      every write fails with ENOSPC
//   Stream::descriptor(ends[1])        a pipe end the test holds
//   Stream::terminal(slave)            a pseudo-terminal, the program's controlling one
struct Stream {
  enum class Kind { inherited, closed, descriptor, terminal, read_from, write_to, pipe_without_reader };

  static Stream inherited() { return {Kind::inherited, -1, ""}; }
  // Not open at all when the program starts.
  static Stream closed() { return {Kind::closed, -1, ""}; }
  // A descriptor of the test's, duplicated into place.
  static Stream descriptor(int fd) { return {Kind::descriptor, fd, ""}; }
  // The slave of a pseudo-terminal: the program leads a session of its own with it.
  static Stream terminal(int slave) { return {Kind::terminal, slave, ""}; }
  static Stream read_from(std::string path) { return {Kind::read_from, -1, std::move(path)}; }
  // Created, or emptied if it is there.
  static Stream write_to(std::string path) { return {Kind::write_to, -1, std::move(path)}; }
  // A pipe whose read end is closed before the program starts.
  static Stream pipe_without_reader() { return {Kind::pipe_without_reader, -1, ""}; }

  Kind kind;
  int fd = -1;
  std::string path;
};

// How the built program is started. The program gets descriptors 0, 1 and 2 and no
// others, so that no pipe end of the test's is held open by it.
struct Launch {
  std::vector<std::string> arguments;  // after the program's own name
  std::string directory;               // its working directory; empty: the test's
  Stream input = Stream::inherited();
  Stream output = Stream::inherited();
  Stream errors = Stream::inherited();
  std::vector<std::string> environment;  // NAME=value, over the test's own
  // Run in the child just before the program starts (a resource limit, another user).
  std::function<void()> in_child;
};

// Starts the built program and returns its pid, or -1. A child that cannot set up
// its descriptors or directory, or cannot start the program, ends with status 127.
pid_t launch(const Launch& how);

// The exit status from waitpid's status: the program's own, or 128 + the signal that
// ended it.
int exit_status(int wait_status);

// Waits for the child's end and returns its exit status; -1 for no child.
int wait_for_end(pid_t pid);

// How a child ended: its exit status, or the signal that ended it, which a shell's
// 128 + N does not tell from an exit status of that number.
struct Ending {
  bool by_signal = false;
  int number = -1;

  friend bool operator==(const Ending&, const Ending&) = default;
  friend void PrintTo(const Ending& ending, std::ostream* out) {
    *out << (ending.by_signal ? "signal " : "exit status ") << ending.number;
  }
};
Ending ending_of(int wait_status);
inline Ending ended_by_signal(int signal) { return {true, signal}; }
inline Ending exited_with(int status) { return {false, status}; }

}  // namespace optcolour::testing
