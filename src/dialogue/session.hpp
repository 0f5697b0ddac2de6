#pragma once

#include "colour/basis.hpp"
#include "console/console.hpp"
#include "dialogue/results_file.hpp"

namespace optcolour::dialogue {

// What one run of the calculator works with: the console, the basis it computes on,
// and the results file.
struct Session {
  console::Console& console;
  const colour::Basis& basis;
  ResultsFile& file;
};

}  // namespace optcolour::dialogue
