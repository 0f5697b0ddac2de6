#pragma once

#include <string>

#include "console/console.hpp"

namespace optcolour::app {

// A whole run of the calculator on a console, with its results file at the given
// path: the dialogue, then the program's end on one path for every way out (the
// results file closed, "Press any key to continue" after an answer the dialogue does
// not know, the terminal left as it was found). Returns the exit status.
int run_calculator(console::Console& console, const std::string& results_path);

}  // namespace optcolour::app
