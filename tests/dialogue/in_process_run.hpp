#pragma once

#include <functional>
#include <string>

#include "colour/basis.hpp"
#include "program_run.hpp"

namespace optcolour::testing {

// The calculator run inside the test's process, as run_program runs the built program:
// on a stream console whose input and transcript are files, with its results file in
// a fresh directory that can be prepared first.
ProgramRun run_in_process(const std::string& input,
                          const std::function<void(const std::string& directory)>& prepare = {});

// The same run on a basis of the test's own, for what no classic input reaches; its
// results file is the one the basis names.
ProgramRun run_in_process(const colour::Basis& basis, const std::string& input);

}  // namespace optcolour::testing
