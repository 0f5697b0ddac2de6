#pragma once

#include <functional>
#include <string>

#include "program_run.hpp"

namespace optcolour::testing {

// The results file of a run on the classic basis.
inline constexpr const char* classic_results_name = "dedazovo.dat";

// The files of one stream-mode run: a fresh directory for the program's results
// file, and beside it (so that the directory holds only what the program left) the
// standard input and the transcript.
struct RunFiles {
  std::string directory;
  std::string input_path;
  std::string output_path;
};

// Makes the directory, lets the test prepare it, and writes the input.
RunFiles prepare_run(const std::string& input,
                     const std::function<void(const std::string& directory)>& prepare);

// What the run left, collected; the files are removed.
ProgramRun finish_run(const RunFiles& files, int exit_status,
                      const std::string& results_name = classic_results_name);

}  // namespace optcolour::testing
