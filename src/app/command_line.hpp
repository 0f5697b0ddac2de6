#pragma once

#include <optional>
#include <string>

namespace optcolour::app {

// What the command line asks for instead of the calculator: a text for standard
// output with exit status 0 (--help, --version), or one line for standard error with
// exit status 2 (an argument the program does not know; then nothing else is done).
//   optcolour -V        -> "optcolour 1.0.0\n", 0
//   optcolour --bogus   -> "optcolour: unknown option '--bogus'; see 'optcolour --help'\n", 2
//   optcolour --cie     -> nothing: the calculator starts
struct CommandLineAnswer {
  std::string text;
  int exit_status;
};

std::optional<CommandLineAnswer> command_line_answer(int argc, const char* const* argv);

// Whether "--cie" asks for the calculator on the CIE 1931 colour-matching functions.
bool cie_requested(int argc, const char* const* argv);

}  // namespace optcolour::app
