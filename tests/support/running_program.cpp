/*
 * Runs the built program as a live child. The test writes its standard input through a pipe while
 * it runs, and two background threads read its standard output and error into strings guarded by
 * one mutex. The constructor makes the directory and pipes, launches the program, closes the
 * child's ends and starts the readers. type and end_input feed input, and shows polls the
 * transcript. wait or ends_within reaps the child, after which record_end joins the readers so the
 * captured text is complete. The destructor kills a child that was not reaped, joins the threads
 * and removes the directory.
 */
#include "running_program.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "launch.hpp"

namespace optcolour::testing {
namespace {

// Reads the descriptor to its end into the string, under the mutex, after a pause.
std::thread drain(int fd, std::string& into, std::mutex& mutex,
                  std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
  // The thread holds references to the string and the mutex, so the object must join it before
  // those members go.
  return std::thread([fd, &into, &mutex, pause] {
    std::this_thread::sleep_for(pause);
    char buffer[4096];
    // read returns 0 only once every write end is closed. Any error other than EINTR stops the
    // reading without a report.
    for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) != 0;) {
      if (count < 0) {
        if (errno == EINTR) continue;
        break;
      }
      const std::lock_guard lock(mutex);
      into.append(buffer, static_cast<std::size_t>(count));
    }
    // The thread owns the read end and closes it.
    close(fd);
  });
}

// Standard output as the setup asks: the pipe the test reads, or another stream.
Stream output_stream(RunningOutput output, int pipe_end) {
  if (output == RunningOutput::full_device) return Stream::write_to("/dev/full");
  if (output == RunningOutput::pipe_without_reader) return Stream::pipe_without_reader();
  if (output == RunningOutput::closed) return Stream::closed();
  return Stream::descriptor(pipe_end);
}

}  // namespace

RunningProgram::RunningProgram(const RunningSetup& setup) {
  char pattern[] = "/tmp/optcolour-running-XXXXXX";
  directory_ = mkdtemp(pattern);
  if (setup.prepare) setup.prepare(directory_);
  int in[2], out[2], err[2];
  // O_CLOEXEC keeps the test's pipe ends out of the program, apart from those put in place as 0, 1
  // and 2. If a pipe cannot be made, pid_ stays -1 and the destructor skips the kill.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;
  // The flag belongs to the pipe's open file, which the program inherits.
  if (setup.input == RunningInput::non_blocking_pipe) fcntl(in[0], F_SETFL, O_NONBLOCK);
  const bool slow_output = setup.output == RunningOutput::slow_non_blocking_pipe;
  if (slow_output) {
    // Shrinking the pipe to one page, together with the reader's 300 ms pause, lets the pipe fill
    // so that the program's writes meet EAGAIN.
    fcntl(out[1], F_SETPIPE_SZ, 4096);
    fcntl(out[1], F_SETFL, O_NONBLOCK);
  }
  Launch program;
  program.arguments = setup.arguments;
  program.directory = directory_;
  // With closed input the pipe is still made. Its read end is closed below, so a later type meets
  // a pipe without a reader and ends the input.
  program.input = setup.input == RunningInput::closed ? Stream::closed() : Stream::descriptor(in[0]);
  program.output = output_stream(setup.output, out[1]);
  program.errors = Stream::descriptor(err[1]);
  program.in_child = setup.in_child;
  pid_ = launch(program);
  // The parent's copies of the child's ends must be closed, or the readers would never see end of
  // file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  input_ = in[1];
  output_reader_ = drain(out[0], transcript_, captured_mutex_,
                         std::chrono::milliseconds(slow_output ? 300 : 0));
  errors_reader_ = drain(err[0], errors_, captured_mutex_);
}

RunningProgram::~RunningProgram() {
  // exit_status_ stays negative until the child is reaped.
  if (exit_status_ < 0 && pid_ > 0) {
    kill(pid_, SIGKILL);
    wait();
  }
  end_input();
  if (output_reader_.joinable()) output_reader_.join();
  if (errors_reader_.joinable()) errors_reader_.join();
  std::error_code ignored;
  // A test may have taken the owner's permissions away. Adding them back lets remove_all enter the
  // directory, and the error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(directory_, ignored);
}

void RunningProgram::type(std::string_view keys) {
  // A program that has gone may leave the pipe without a reader: that is for the test
  // to see in the program's end, not a signal for the test.
  const auto previous = signal(SIGPIPE, SIG_IGN);
  // After a failed write the input is closed, so later calls write nothing.
  if (input_ >= 0 && write(input_, keys.data(), keys.size()) < 0) end_input();
  signal(SIGPIPE, previous);
}

void RunningProgram::end_input() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

bool RunningProgram::shows(std::string_view text) {
  // Polls every 10 ms for up to 20 seconds, copying the transcript under the lock each time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (transcript().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

int RunningProgram::wait() {
  // The status is cached because a reaped child cannot be waited for again. Without a child the
  // result is -1.
  if (exit_status_ >= 0 || pid_ <= 0) return exit_status_;
  record_end(wait_for_end(pid_));
  return exit_status_;
}

bool RunningProgram::ends_within(std::chrono::milliseconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  while (exit_status_ < 0) {
    int status = 0;
    // WNOHANG returns 0 while the child runs. A waitpid error also keeps the loop going until the
    // deadline, which then gives false.
    const pid_t ended = waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) {
      record_end(exit_status(status));
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void RunningProgram::record_end(int exit_status) {
  exit_status_ = exit_status;
  // Joining here means transcript() returns all of the output once wait or ends_within has seen
  // the end.
  if (output_reader_.joinable()) output_reader_.join();
  if (errors_reader_.joinable()) errors_reader_.join();
}

std::string RunningProgram::transcript() {
  const std::lock_guard lock(captured_mutex_);
  return transcript_;
}

std::string RunningProgram::errors() {
  const std::lock_guard lock(captured_mutex_);
  return errors_;
}

}  // namespace optcolour::testing
