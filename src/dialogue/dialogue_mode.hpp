#pragma once

#include <string>

#include "colour/basis.hpp"
#include "console/console.hpp"

namespace optcolour::dialogue {

// A whole run of the calculator on a console and a basis, with its results file at the
// given path: the dialogue, then the program's end on one path for every way out (the
// results file closed, "Press any key to continue" after an answer the dialogue does
// not know, the terminal left as it was found). Returns the exit status: 0, or 1 when a
// record did not reach the results file (named, with the reason, in the note after a
// terminal's screen or on one line of standard error) or with one line on standard
// error when the screen could not be written to standard output (a reader that went
// away is an end like any other).
int run_dialogue(console::Console& console, const colour::Basis& basis, const std::string& results_path);

// The same on the process's own console: the terminal when standard input and output
// are both one, plain streams otherwise.
int run_dialogue(const colour::Basis& basis, const std::string& results_path);

}  // namespace optcolour::dialogue
