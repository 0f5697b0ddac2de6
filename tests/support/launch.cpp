#include "launch.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace optcolour::testing {
namespace {

// The test's environment with the launch's entries put over it.
std::vector<std::string> environment_with(const std::vector<std::string>& entries) {
  std::vector<std::string> result;
  const auto overridden = [&entries](std::string_view existing) {
    for (const std::string& entry : entries) {
      const std::string_view name = std::string_view(entry).substr(0, entry.find('=') + 1);
      if (existing.starts_with(name)) return true;
    }
    return false;
  };
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!overridden(*entry)) result.emplace_back(*entry);
  }
  result.insert(result.end(), entries.begin(), entries.end());
  return result;
}

std::vector<char*> pointers_to(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The descriptor the stream puts in place, above 2 so that putting one stream in place
// cannot overwrite the source of another; -1 if it cannot be had.
int source_of(const Stream& stream) {
  if (stream.kind == Stream::Kind::descriptor || stream.kind == Stream::Kind::terminal) {
    return fcntl(stream.fd, F_DUPFD, 3);
  }
  int fd = -1;
  if (stream.kind == Stream::Kind::read_from) {
    fd = open(stream.path.c_str(), O_RDONLY);
  } else if (stream.kind == Stream::Kind::write_to) {
    fd = open(stream.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    close(ends[0]);
    fd = ends[1];
  }
  if (fd < 0) return -1;
  // Opened here, it may have taken 0, 1 or 2 (a test run without them), which another
  // stream may leave inherited.
  const int above = fcntl(fd, F_DUPFD, 3);
  close(fd);
  return above;
}

// In the child after fork: only async-signal-safe calls until the program starts.
[[noreturn]] void start_in_child(const Launch& how, char* const* argv, char* const* envp) {
  const Stream* streams[] = {&how.input, &how.output, &how.errors};
  int sources[3] = {-1, -1, -1};
  for (int target = 0; target < 3; ++target) {
    const Stream::Kind kind = streams[target]->kind;
    if (kind == Stream::Kind::inherited || kind == Stream::Kind::closed) continue;
    sources[target] = source_of(*streams[target]);
    if (sources[target] < 0) _exit(127);
  }
  bool leads_session = false;
  for (int target = 0; target < 3; ++target) {
    const Stream& stream = *streams[target];
    if (stream.kind == Stream::Kind::terminal && !leads_session) {
      if (setsid() < 0 || ioctl(sources[target], TIOCSCTTY, 0) != 0) _exit(127);
      leads_session = true;
    }
    if (stream.kind == Stream::Kind::closed) {
      close(target);
    } else if (sources[target] >= 0 && dup2(sources[target], target) < 0) {
      _exit(127);
    }
  }
  close_range(3, ~0U, 0);
  if (!how.directory.empty() && chdir(how.directory.c_str()) != 0) _exit(127);
  if (how.in_child) how.in_child();
  execve(OPTCOLOUR_PROGRAM, argv, envp);
  _exit(127);
}

}  // namespace

pid_t launch(const Launch& how) {
  // Built before the fork: the child of a process with threads may not allocate.
  std::vector<std::string> arguments{OPTCOLOUR_PROGRAM};
  arguments.insert(arguments.end(), how.arguments.begin(), how.arguments.end());
  std::vector<std::string> environment = environment_with(how.environment);
  const std::vector<char*> argv = pointers_to(arguments);
  const std::vector<char*> envp = pointers_to(environment);
  const pid_t child = fork();
  if (child == 0) start_in_child(how, argv.data(), envp.data());
  return child;
}

int exit_status(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

Ending ending_of(int wait_status) {
  if (WIFSIGNALED(wait_status)) return ended_by_signal(WTERMSIG(wait_status));
  return exited_with(WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1);
}

int wait_for_end(pid_t pid) {
  // waitpid(-1) would reap any child: a launch that failed has nothing to wait for.
  if (pid <= 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return exit_status(status);
}

}  // namespace optcolour::testing
