/*
 * Decides, before the calculator starts, whether the command line asks for help, the version or
 * something the program does not know. command_line_answer walks the arguments once: help and
 * version set an answer, --cie is passed over, and any other word ends the walk with a one-line
 * refusal. cie_requested scans the same arguments separately for --cie. main takes "table" and
 * "plot" in first place before either function runs.
 */
#include "app/command_line.hpp"

#include <string_view>

namespace optcolour::app {
namespace {

// The status for every argument refused here; the usage text's exit-status paragraph promises 2
// for it.
constexpr int wrong_arguments_status = 2;

constexpr const char* version_text = "optcolour 1.0.0\n";

// Printed to standard output for -h or --help; its exit-status paragraph states the same 0, 1 and
// 2 that this file and the modes return.
constexpr const char* usage_text =
    "Usage: optcolour [--cie] [-h | --help | -V | --version]\n"
    "       optcolour table [FROM [TO [STEP]]] [--format csv|json] [--cie]\n"
    "       optcolour plot [WAVELENGTH] [-o FILE] [--cie]\n"
    "\n"
    "Optimal colours (full colours) of the CIE 1931 2-degree observer. Type a\n"
    "boundary wavelength in nm (380 or more); the calculator finds its compensative\n"
    "wavelength and shows the tristimulus values, chromaticity and colour moment of\n"
    "the optimal-colour pigments and their hue-equal wavelengths l1 and l2.\n"
    "\n"
    "  --cie        exact CIE 1931 colorimetry (from 360 nm), into dedazovo-cie.dat\n"
    "\n"
    "Keys:\n"
    "  Enter        ends a number input (an empty input is 0)\n"
    "  Backspace    removes the last character typed\n"
    "  1, then k    next calculation from l + k\n"
    "  2, then k    next calculation from lc + k\n"
    "  other key    the amount k is still asked for, then the program ends\n"
    "  Ctrl-C       ends the program at once\n"
    "\n"
    "Every calculation is written as a record to dedazovo.dat in the working\n"
    "directory (emptied at every start; code page 437, CR LF line ends). On a\n"
    "terminal, the program names that file with its full path when it ends.\n"
    "\n"
    "On a terminal the calculator shows its 80x25 screen (80x24 terminals show 24\n"
    "rows of it). With piped input or output it reads keys from standard input and\n"
    "writes the screen as a transcript to standard output, e.g.\n"
    "  printf '600\\r3\\r' | optcolour\n"
    "\n"
    "Table mode:\n"
    "  optcolour table [FROM [TO [STEP]]] [--format csv|json] [--cie]\n"
    "               every wavelength from FROM to TO by STEP (default 380 760 1),\n"
    "               each as if typed at the prompt, as a CSV table (or JSON Lines)\n"
    "               on standard output with the exact stored values; the results\n"
    "               file is not touched; --cie computes from the CIE 1931 functions\n"
    "               (from 360 nm). e.g.  optcolour table 380 760 0.5 > t.csv\n"
    "\n"
    "Picture mode:\n"
    "  optcolour plot [WAVELENGTH] [-o FILE] [--cie]\n"
    "               the CIE 1931 xy chromaticity diagram with the full colours and the\n"
    "               calculation of WAVELENGTH as an SVG picture, written to\n"
    "               optcolour-WAVELENGTH.svg (-o - for standard output).\n"
    "               e.g.  optcolour plot 600\n"
    "\n"
    "Environment:\n"
    "  NO_COLOR     if set and not empty, the screen is shown without colours\n"
    "  COLORTERM    truecolor or 24bit: the screen's colours in 24-bit colour;\n"
    "               otherwise the terminal's 16 standard colours\n"
    "\n"
    "Exit status: 0 when the program ends (also when it is closed or an error box\n"
    "is answered No), 1 when its output cannot be written (a reader that has gone\n"
    "is an end), 2 for an argument it does not know.\n";

// Builds the refusal around the argument as typed, e.g. refusal("unexpected argument", "x") gives
// "optcolour: unexpected argument 'x'; see 'optcolour --help'\n" with status 2.
CommandLineAnswer refusal(std::string_view what, std::string_view argument) {
  std::string line = "optcolour: ";
  line.append(what).append(" '").append(argument).append("'; see 'optcolour --help'\n");
  return {line, wrong_arguments_status};
}

}  // namespace

std::optional<CommandLineAnswer> command_line_answer(int argc, const char* const* argv) {
  // Stays empty unless help or version is asked for; empty means the calculator runs.
  std::optional<CommandLineAnswer> asked;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      // Only the first of help and version is kept: "-V --help" prints the version.
      if (!asked) asked = CommandLineAnswer{usage_text, 0};
    } else if (argument == "--version" || argument == "-V") {
      if (!asked) asked = CommandLineAnswer{version_text, 0};
    } else if (argument == "--cie") {
      // --cie changes which calculator runs, not whether one runs, so it is left to cie_requested.
      continue;
    } else if (argument.size() > 1 && argument.front() == '-') {
      // A lone "-" is not taken as an option here; it falls through as an unexpected argument.
      return refusal("unknown option", argument);
    } else {
      return refusal("unexpected argument", argument);
    }
  }
  // A refusal returns at once while help only waits for the end of the walk, so "--help --bogus"
  // is refused with status 2.
  return asked;
}

// True if any argument, in whatever position, is exactly "--cie".
bool cie_requested(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--cie") return true;
  }
  return false;
}

}  // namespace optcolour::app
