/*
 * Runs the built calculator as a child process for tests. run_program makes a fresh directory
 * under /tmp, lets the caller prepare it and writes the input to a file beside it. It then forks;
 * the child wires standard input to that file and standard output to a transcript file, a closed
 * descriptor or a pipe without a reader, then executes the program inside the directory. The
 * parent waits and collects the exit status, the transcript and dedazovo.dat if that is a regular
 * file. It then removes the directory and both files beside it.
 */
#include "program_run.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace optcolour::testing {
namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Splits text at each separator; with keep set, each part ends with its separator. A final piece
// without a separator is kept but an empty tail is not, so "a\nb\n" gives {"a", "b"} and "" gives
// nothing.
std::vector<std::string> split(const std::string& text, const std::string& separator, bool keep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
       start = end + separator.size()) {
    parts.push_back(text.substr(start, end - start + (keep ? separator.size() : 0)));
  }
  if (start < text.size()) parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::vector<std::string> ProgramRun::transcript_lines() const { return split(transcript, "\n", false); }

std::vector<std::string> ProgramRun::results_lines() const { return split(results_file, "\r\n", true); }

ProgramRun run_program(const std::string& input,
                       const std::function<void(const std::string&)>& prepare, Output output) {
  char pattern[] = "/tmp/optcolour-run-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  if (prepare) prepare(directory);
  // Input and transcript live beside the directory, not in it, so the program's working directory
  // holds only what it makes itself.
  const std::string input_path = directory + ".in";
  const std::string output_path = directory + ".out";
  std::ofstream(input_path, std::ios::binary) << input;

  const pid_t child = fork();
  if (child == 0) {
    const int in = open(input_path.c_str(), O_RDONLY);
    const int out = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit status 127 from the child means the setup or the exec failed, not the calculator.
    if (in < 0 || out < 0 || chdir(directory.c_str()) != 0) _exit(127);
    dup2(in, 0);
    if (output == Output::transcript) {
      dup2(out, 1);
    } else if (output == Output::closed) {
      close(1);
    } else {
      int ends[2];
      if (pipe(ends) != 0) _exit(127);
      // The read end is closed at once, so standard output is a pipe whose reader has already
      // gone.
      close(ends[0]);
      dup2(ends[1], 1);
    }
    close(in);
    close(out);
    execl(OPTCOLOUR_PROGRAM, OPTCOLOUR_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);

  ProgramRun run;
  // A death by signal is reported as 128 plus the signal number, the way shells report it.
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.transcript = read_file(output_path);
  const std::filesystem::path results = std::filesystem::path(directory) / "dedazovo.dat";
  run.results_file_exists = std::filesystem::is_regular_file(results);
  if (run.results_file_exists) run.results_file = read_file(results);
  std::filesystem::remove_all(directory);
  std::filesystem::remove(input_path);
  std::filesystem::remove(output_path);
  return run;
}

}  // namespace optcolour::testing
