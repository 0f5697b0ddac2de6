#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "plot/plot_command.hpp"
#include "table/table_mode.hpp"

namespace optcolour::cli {

// The program's modes: the dialogue, or the first argument "table" or "plot".
enum class Mode { dialogue, table, plot };

// What one command line asks for:
//   optcolour [table|plot] [OPTIONS] [ARGUMENTS]
// Options and arguments in any order; "--" ends the options; "--format=json" and
// "--format json" alike.
struct Request {
  enum class Action { run, help, version };
  Mode mode = Mode::dialogue;
  Action action = Action::run;
  bool cie = false;                // on the CIE 1931 functions instead of the classic tables
  std::optional<std::string> results;  // the dialogue's results file instead of the basis's
  table::TableRequest table;       // the table's bounds and format
  plot::PlotRequest plot;          // the plot's wavelength and file
};

// Arguments that ask for nothing sensible: the one line that says why.
//   "optcolour table: unknown option '--bogus' (see optcolour table --help)\n"
struct Refusal {
  std::string line;
};

// The whole command line, argv[0] first.
std::variant<Request, Refusal> parse_command_line(std::span<const char* const> argv);

// The mode's name as the command line and its messages give it: "", "table", "plot".
std::string_view mode_name(Mode mode);

}  // namespace optcolour::cli
