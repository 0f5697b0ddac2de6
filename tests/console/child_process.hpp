#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace optcolour::console::testing {

struct ChildOutcome {
  bool exited = false;
  int status = -1;
  std::string output;
};

inline std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t count;
  while ((count = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, count);
  return text;
}

// Runs body(in_fd, out_fd) in a child process, for the ways out that end the process:
// in_fd yields `input` and then its end, out_fd is collected. A body that returns
// instead of ending the process exits with status 99.
inline ChildOutcome run_in_child(std::string_view input,
                                 const std::function<void(int in_fd, int out_fd)>& body) {
  int in_pipe[2];
  int out_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0) return {};
  // Small inputs fit the pipe, so they can be written before the child starts.
  if (write(in_pipe[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) return {};
  close(in_pipe[1]);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(out_pipe[0]);
    body(in_pipe[0], out_pipe[1]);
    _exit(99);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  ChildOutcome outcome;
  outcome.output = read_all(out_pipe[0]);
  close(out_pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.exited = WIFEXITED(status);
  outcome.status = outcome.exited ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace optcolour::console::testing
