#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_line.hpp"
#include "cli/mode_operands.hpp"
#include "colour/basis.hpp"
#include "colour/object_colour_solid.hpp"
#include "output/row_writer.hpp"

namespace optcolour::cli {

// All that one mode is to the command line, in one row of the table of modes. A new mode
// is a row here, its room, its request in Request and its usage text.
struct ModeRow {
  Mode mode;
  // The first argument that selects it ("table"); "" for the dialogue, which none selects.
  std::string_view name;
  // getopt's short options (the leading ':' reports a missing value apart from an
  // unknown option), and the long options beyond --help and the basis's --cie,
  // --observer and --illuminant, which every mode takes; a mode with a format also
  // takes --format.
  const char* short_options;
  std::span<const std::string_view> long_options;
  const std::string_view* usage;  // what --help shows
  // Whether the run integrates the spectrum (the MacAdam limits do): the request is then
  // on a CIE basis, and the run gets the basis's object-colour solid.
  bool (*needs_spectrum)(const Request& request);
  // Takes --format's value into the mode's own format, or gives the problem that refuses
  // it; null for a mode that takes no --format.
  std::optional<std::string> (*take_format)(Request& request, std::string_view value);
  // Takes the operands into the request, or gives the problem that refuses them.
  std::optional<std::string> (*take_operands)(Request& request, Operands operands);
  // Runs the mode; `solid` is the basis's solid exactly when the request needs a spectrum.
  int (*run)(const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid);
};

// Every mode, the dialogue first.
std::span<const ModeRow> mode_table();
const ModeRow& row_of(Mode mode);

// Every long option the mode takes, as the user types it: "--help", "--cie", …
std::vector<std::string> long_option_words(const ModeRow& row);

}  // namespace optcolour::cli
