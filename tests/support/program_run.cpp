#include "program_run.hpp"

#include "file_bytes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "classic/classic_basis.hpp"
#include "console/console.hpp"
#include "dialogue/calculator.hpp"

namespace optcolour::testing {
namespace {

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

struct RunFiles {
  std::string directory;
  std::string input_path;
  std::string output_path;
};

RunFiles prepare_run(const std::string& input, const std::function<void(const std::string&)>& prepare) {
  char pattern[] = "/tmp/optcolour-run-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  if (prepare) prepare(directory);
  RunFiles files{directory, directory + ".in", directory + ".out"};
  std::ofstream(files.input_path, std::ios::binary) << input;
  return files;
}

constexpr const char* classic_results_name = "dedazovo.dat";

ProgramRun finish_run(const RunFiles& files, int exit_status,
                      const std::string& results_name = classic_results_name) {
  ProgramRun run;
  run.exit_status = exit_status;
  run.transcript = file_bytes(files.output_path);
  const std::filesystem::path results = std::filesystem::path(files.directory) / results_name;
  run.results_file_exists = std::filesystem::is_regular_file(results);
  if (run.results_file_exists) run.results_file = file_bytes(results.string());
  std::filesystem::remove_all(files.directory);
  std::filesystem::remove(files.input_path);
  std::filesystem::remove(files.output_path);
  return run;
}

// The built program, with one argument or none, and the results file it writes.
struct Invocation {
  const char* argument;
  std::string results_name;
};

ProgramRun run_built_program(const std::string& input,
                             const std::function<void(const std::string&)>& prepare,
                             Output output, const Invocation& invocation) {
  const RunFiles files = prepare_run(input, prepare);
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(files.input_path.c_str(), O_RDONLY);
    const int out = open(files.output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || chdir(files.directory.c_str()) != 0) _exit(127);
    dup2(in, 0);
    if (output == Output::transcript) {
      dup2(out, 1);
    } else if (output == Output::closed) {
      close(1);
    } else {
      int ends[2];
      if (pipe(ends) != 0) _exit(127);
      close(ends[0]);
      dup2(ends[1], 1);
    }
    close(in);
    close(out);
    // Without an argument, its null pointer ends the list.
    execl(OPTCOLOUR_PROGRAM, OPTCOLOUR_PROGRAM, invocation.argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return finish_run(files, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                    invocation.results_name);
}

}  // namespace

std::vector<std::string> ProgramRun::transcript_lines() const { return split(transcript, "\n", false); }

std::vector<std::string> ProgramRun::results_lines() const { return split(results_file, "\r\n", true); }

ProgramRun run_program(const std::string& input,
                       const std::function<void(const std::string&)>& prepare, Output output) {
  return run_built_program(input, prepare, output, {nullptr, classic_results_name});
}

ProgramRun run_program_cie(const std::string& input) {
  return run_built_program(input, {}, Output::transcript, {"--cie", "dedazovo-cie.dat"});
}

CommandRun run_command(const std::vector<std::string>& arguments, CommandOutput output,
                       const std::function<void(const std::string&)>& prepare) {
  char pattern[] = "/tmp/optcolour-command-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  if (prepare) prepare(directory);
  // Beside the directory, which then holds only what the program left there.
  const std::string output_path = directory + ".out";
  const std::string errors_path = directory + ".err";
  const pid_t child = fork();
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = output == CommandOutput::full_device
                        ? open("/dev/full", O_WRONLY)
                        : open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errors_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || chdir(directory.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (output == CommandOutput::pipe_without_reader) {
      int ends[2];
      if (pipe(ends) != 0) _exit(127);
      close(ends[0]);
      dup2(ends[1], 1);
    }
    std::vector<char*> argv{const_cast<char*>(OPTCOLOUR_PROGRAM)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(OPTCOLOUR_PROGRAM, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  CommandRun run;
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.output = file_bytes(output_path);
  run.errors = file_bytes(errors_path);
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    run.files_left.push_back(entry.path().filename().string());
  }
  std::sort(run.files_left.begin(), run.files_left.end());
  std::filesystem::remove_all(directory);
  std::filesystem::remove(output_path);
  std::filesystem::remove(errors_path);
  return run;
}

ProgramRun run_in_process(const std::string& input,
                          const std::function<void(const std::string&)>& prepare) {
  const RunFiles files = prepare_run(input, prepare);
  const int in = open(files.input_path.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open(files.output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  int exit_status = 127;
  if (in >= 0 && out >= 0) {
    console::Console console(console::make_stream_front_end(in, out));
    const classic::ClassicBasis basis;
    exit_status = dialogue::run_calculator(console, basis,
                                           files.directory + "/" + classic_results_name);
  }
  close(in);
  close(out);
  return finish_run(files, exit_status);
}

}  // namespace optcolour::testing
