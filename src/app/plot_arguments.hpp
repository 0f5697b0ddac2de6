#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace optcolour::app {

// What "optcolour plot [WAVELENGTH] [-o FILE]" asks for.
//   {"600"}            -> wavelength "600" (600f), file "optcolour-600.svg"
//   {"-o", "-", "6E2"} -> wavelength "6E2" (600f), standard output
//   {}                 -> no wavelength, file "optcolour.svg"
//   {"--cie", "600"}   -> the same on the CIE 1931 functions
//   {"--help"}         -> the usage
struct PlotRequest {
  std::optional<std::string> typed_wavelength;  // as typed
  float wavelength = 0;                         // the value the dialogue stores for it
  std::string output = "optcolour.svg";         // a path, or "-" for standard output
  bool cie = false;                             // computed from the CIE 1931 functions
};
struct PlotHelp {};
// Arguments that ask for nothing sensible, with one line saying what is wrong.
struct PlotArgumentError {
  std::string message;
};
using PlotArguments = std::variant<PlotRequest, PlotHelp, PlotArgumentError>;

// The arguments after "plot". A wavelength is taken as the dialogue takes it typed
// (decimal, E exponent); whether it has a spectral colour is for the calculation to say.
PlotArguments plot_arguments(std::span<const char* const> arguments);

// The line --help gives for the plot.
std::string plot_usage();

}  // namespace optcolour::app
