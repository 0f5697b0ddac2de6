#pragma once

#include <string>

#include "app/session.hpp"
#include "console/console.hpp"

namespace optcolour::app {

// A whole run of the calculator on a console, with its results file at the given
// path: the dialogue, then the program's end on one path for every way out (the
// results file closed, "Press any key to continue" after an answer the dialogue does
// not know, the terminal left as it was found). Returns the exit status: 0, or 1 with
// one line on standard error when the screen could not be written to standard output
// (a reader that went away is an end like any other).
int run_calculator(console::Console& console, const Calculator& calculate,
                   const std::string& results_path,
                   const RangeTexts& range = classic_range_texts);

// The classic calculator on the embedded data tables.
Calculator classic_calculator();

// The calculator on the CIE 1931 colour-matching functions themselves; its dialogue
// takes cie_range_texts and its records go to their own file.
Calculator cie_calculator();
inline constexpr const char* cie_results_name = "dedazovo-cie.dat";

}  // namespace optcolour::app
