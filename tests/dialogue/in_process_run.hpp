#pragma once

#include <functional>
#include <string>

#include "program_run.hpp"

namespace optcolour::testing {

// The calculator run inside the test's process, as run_program runs the built program:
// on a stream console whose input and transcript are files, with its results file in
// a fresh directory that can be prepared first.
ProgramRun run_in_process(const std::string& input,
                          const std::function<void(const std::string& directory)>& prepare = {});

}  // namespace optcolour::testing
