#pragma once

#include <functional>
#include <string>
#include <vector>

namespace optcolour::testing {

// One run of the calculator in stream mode, in a fresh directory of its own.
struct ProgramRun {
  int exit_status = -1;
  std::string transcript;    // standard output
  std::string results_file;  // the bytes of the results file afterwards, if it is a file
  bool results_file_exists = false;
  std::vector<std::string> files_left;  // in the directory afterwards, sorted by name

  std::vector<std::string> transcript_lines() const;
  std::vector<std::string> results_lines() const;  // split after each CR LF, kept
};

// Where the program's standard output goes: a file (the transcript), nowhere (the
// descriptor closed), or a pipe whose reader has already gone.
enum class Output { transcript, closed, pipe_without_reader };

// Runs the built program with the given standard input. The directory can be
// prepared before the start (an old results file, a directory in the way, a link).
ProgramRun run_program(const std::string& input,
                       const std::function<void(const std::string& directory)>& prepare = {},
                       Output output = Output::transcript);

// The built program started with arguments and no input in a fresh directory of its
// own (which can be prepared first), its standard output going to a file, to
// /dev/full, or into a pipe whose reader has gone; in_child runs in the child just
// before the program starts (another user, a limit).
enum class CommandOutput { file, full_device, pipe_without_reader };
struct CommandRun {
  int exit_status = -1;
  std::string output;  // standard output, when it went to a file
  std::string errors;  // standard error
  std::vector<std::string> files_left;  // in the directory afterwards, sorted by name
};
CommandRun run_command(const std::vector<std::string>& arguments,
                       CommandOutput output = CommandOutput::file,
                       const std::function<void(const std::string& directory)>& prepare = {},
                       const std::function<void()>& in_child = {});

// The same run with "--cie": the calculator on the CIE 1931 functions; results_file
// holds the bytes of its own results file, dedazovo-cie-1931-E.dat.
ProgramRun run_program_cie(const std::string& input);

// The same run with the arguments; results_file holds the bytes of the file of that
// name in the program's directory.
ProgramRun run_program_with(const std::vector<std::string>& arguments, const std::string& input,
                            const std::string& results_name);

}  // namespace optcolour::testing
