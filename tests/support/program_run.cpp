/*
 * Runs the built program for tests in two ways. A stream-mode run feeds it a file as standard
 * input and afterwards collects its transcript, its results file and the directory listing. A
 * command run gives it arguments and no input, and captures standard output and standard error.
 * Stream runs go through prepare_run, launch, wait_for_end and finish_run in that order, and
 * command runs do the same steps inline. In both kinds the output files sit beside the temporary
 * directory, so the listing shows only what the program left there, and everything is deleted
 * before the result returns.
 */
#include "program_run.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "file_bytes.hpp"
#include "launch.hpp"
#include "run_files.hpp"

namespace optcolour::testing {
namespace {

// Cuts the text at each occurrence of the separator; with keep, the separator stays on the end of
// its part. For example, "a\r\nb" split at "\r\n" with keep gives "a\r\n" and "b". A remainder is
// added only when it is non-empty, so "a\nb\n" split at "\n" gives "a" and "b", and empty text
// gives no parts.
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

// The built program, with its arguments, and the results file it writes.
struct Invocation {
  std::vector<std::string> arguments;
  std::string results_name;
};

// Where the transcript goes.
Stream transcript_stream(Output output, const std::string& path) {
  // For closed and pipe_without_reader the path is unused; otherwise the file at the path is
  // created or emptied.
  if (output == Output::closed) return Stream::closed();
  if (output == Output::pipe_without_reader) return Stream::pipe_without_reader();
  return Stream::write_to(path);
}

Stream command_output_stream(CommandOutput output, const std::string& path) {
  // full_device makes every write of the program fail with ENOSPC; the path is used only for file.
  if (output == CommandOutput::full_device) return Stream::write_to("/dev/full");
  if (output == CommandOutput::pipe_without_reader) return Stream::pipe_without_reader();
  return Stream::write_to(path);
}

// Standard error stays inherited here. prepare_run must write the input file before launch, and
// wait_for_end must return before finish_run reads the files, so that they are complete.
ProgramRun run_built_program(const std::string& input,
                             const std::function<void(const std::string&)>& prepare,
                             Output output, const Invocation& invocation) {
  const RunFiles files = prepare_run(input, prepare);
  Launch program;
  program.arguments = invocation.arguments;
  program.directory = files.directory;
  program.input = Stream::read_from(files.input_path);
  program.output = transcript_stream(output, files.output_path);
  return finish_run(files, wait_for_end(launch(program)), invocation.results_name);
}

}  // namespace

// The newlines are dropped, and a final newline yields no empty last line.
std::vector<std::string> ProgramRun::transcript_lines() const { return split(transcript, "\n", false); }

// Each CR LF stays on its line, so a test can check the line ends byte for byte.
std::vector<std::string> ProgramRun::results_lines() const { return split(results_file, "\r\n", true); }

ProgramRun run_program(const std::string& input,
                       const std::function<void(const std::string&)>& prepare, Output output) {
  // No arguments: the classic basis, whose results file is classic_results_name.
  return run_built_program(input, prepare, output, {{}, classic_results_name});
}

ProgramRun run_program_cie(const std::string& input) {
  return run_built_program(input, {}, Output::transcript, {{"--cie"}, "dedazovo-cie-1931-E.dat"});
}

ProgramRun run_program_with(const std::vector<std::string>& arguments, const std::string& input,
                            const std::string& results_name) {
  return run_built_program(input, {}, Output::transcript, {arguments, results_name});
}

CommandRun run_command(const std::vector<std::string>& arguments, CommandOutput output,
                       const std::function<void(const std::string&)>& prepare,
                       const std::function<void()>& in_child) {
  // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array and not a
  // literal.
  char pattern[] = "/tmp/optcolour-command-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  if (prepare) prepare(directory);
  // Beside the directory, which then holds only what the program left there.
  const std::string output_path = directory + ".out";
  const std::string errors_path = directory + ".err";
  Launch command;
  command.arguments = arguments;
  command.directory = directory;
  command.input = Stream::read_from("/dev/null");
  command.output = command_output_stream(output, output_path);
  command.errors = Stream::write_to(errors_path);
  command.in_child = in_child;
  CommandRun run;
  // Waiting for the end first means both capture files are complete before they are read.
  run.exit_status = wait_for_end(launch(command));
  run.output = file_bytes(output_path);
  run.errors = file_bytes(errors_path);
  // The directory is listed before it is removed, and sorted so that tests can compare the listing
  // with a fixed order.
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    run.files_left.push_back(entry.path().filename().string());
  }
  std::sort(run.files_left.begin(), run.files_left.end());
  std::filesystem::remove_all(directory);
  std::filesystem::remove(output_path);
  std::filesystem::remove(errors_path);
  return run;
}

}  // namespace optcolour::testing
