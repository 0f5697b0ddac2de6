#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "cie/observer.hpp"
#include "cie/spectrum_points.hpp"
#include "cusps/cusps_mode.hpp"
#include "inside/inside_mode.hpp"
#include "limits/limits_mode.hpp"
#include "plot/plot_mode.hpp"
#include "solid/solid_mode.hpp"
#include "table/table_mode.hpp"

namespace optcolour::cli {

// The program's modes: the dialogue, or the first argument "table", "plot", "limits",
// "inside", "solid" or "cusps".
enum class Mode { dialogue, table, plot, limits, inside, solid, cusps };

// What one command line asks for:
//   optcolour [table|plot|limits|inside|solid|cusps] [OPTIONS] [ARGUMENTS]
// Options and arguments in any order; "--" ends the options; "--format=json" and
// "--format json" alike.
struct Request {
  enum class Action { run, help, version, list_illuminants };
  Mode mode = Mode::dialogue;
  Action action = Action::run;
  // On the CIE functions themselves instead of the classic tables; an observer or an
  // illuminant implies it, and so do the MacAdam limits, which integrate the spectrum.
  bool cie = false;
  const cie::Observer* observer = &cie::observer_of("1931");
  std::optional<std::string> illuminant;  // a name or a file; the equal-energy E if none
  cie::Interpolation interpolation = cie::Interpolation::automatic;  // of a file's spectrum
  std::optional<std::string> results;     // the dialogue's results file instead of the basis's
  table::TableRequest table;       // the table's bounds and format
  plot::PlotRequest plot;          // the plot's wavelength, file and limits
  limits::LimitsRequest limits;    // the limits' luminance factors, points and format
  inside::InsideRequest inside;    // the file of colours and the format
  solid::SolidRequest solid;       // the mesh's rings, points and format, or the volume
  cusps::CuspsRequest cusps;       // the cusps' hue angles and format
};

// Arguments that ask for nothing sensible: the one line that says why.
//   "optcolour table: unknown option '--bogus' (see optcolour table --help)\n"
struct Refusal {
  std::string line;
};

// The whole command line, argv[0] first.
std::variant<Request, Refusal> parse_command_line(std::span<const char* const> argv);

// The mode's name as the command line and its messages give it, from the table of modes:
// "", "table", "plot", "limits", "inside", "solid", "cusps".
std::string_view mode_name(Mode mode);

}  // namespace optcolour::cli
