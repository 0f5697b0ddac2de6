#pragma once

#include <functional>
#include <string>
#include <vector>

namespace optcolour::testing {

// One run of the calculator in stream mode, in a fresh directory of its own.
struct ProgramRun {
  int exit_status = -1;
  std::string transcript;    // standard output
  std::string results_file;  // the bytes of dedazovo.dat afterwards, if it is a file
  bool results_file_exists = false;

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

// The same run inside the test's process: the calculator on a stream console whose
// input and transcript are files, with its results file in the directory.
ProgramRun run_in_process(const std::string& input,
                          const std::function<void(const std::string& directory)>& prepare = {});

// A run of the built program with arguments, standard input empty, in a fresh
// directory of its own: what it printed, and which files it left there.
struct CommandRun {
  int exit_status = -1;
  std::string standard_output;
  std::string standard_error;
  std::vector<std::string> files_left;  // names in the directory afterwards, sorted
};
CommandRun run_command(const std::vector<std::string>& arguments,
                       const std::function<void(const std::string& directory)>& prepare = {});

}  // namespace optcolour::testing
