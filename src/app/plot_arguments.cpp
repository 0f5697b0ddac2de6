/*
 * Turns the words after "plot" into a PlotRequest, a help request or one error line, in a single
 * walk that stops at the first word it cannot use. The output name is settled only after the walk,
 * so the wavelength may come before or after -o.
 */
#include "app/plot_arguments.hpp"

#include <cctype>
#include <string_view>

#include "app/typed_decimal.hpp"

namespace optcolour::app {

PlotArguments plot_arguments(std::span<const char* const> arguments) {
  PlotRequest request;
  std::optional<std::string> output;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // --help wins over the words after it, but an error in an earlier word has already returned.
    if (argument == "--help") return PlotHelp{};
    if (argument == "--cie") {
      request.cie = true;
      continue;
    }
    if (argument == "-o") {
      if (output) return PlotArgumentError{"-o is given twice"};
      if (i + 1 == arguments.size()) {
        return PlotArgumentError{"-o needs a file name (or - for standard output)"};
      }
      // The next word is taken as the name whatever it looks like, so "-o 600" names a file, not a
      // wavelength.
      output = arguments[++i];
      if (output->empty()) return PlotArgumentError{"-o needs a file name, not an empty one"};
    } else if (const auto decimal = typed_decimal(argument)) {
      if (request.typed_wavelength) {
        return PlotArgumentError{"one wavelength only, not " + *request.typed_wavelength + " and " +
                                 std::string(argument)};
      }
      request.typed_wavelength = std::string(argument);
      request.wavelength = decimal->value;
    } else if (argument.size() > 1 && argument[0] == '-' &&
               !std::isdigit(static_cast<unsigned char>(argument[1]))) {
      // A dash followed by a digit that is not a typed decimal is reported as not a wavelength
      // rather than as an option.
      return PlotArgumentError{"unknown option " + std::string(argument)};
    } else {
      return PlotArgumentError{"not a wavelength: " + std::string(argument) +
                               " (type it as at the prompt, e.g. 600 or 5.2E2)"};
    }
  }
  if (output) {
    request.output = *output;
  } else if (request.typed_wavelength) {
    // The name keeps the wavelength as typed: "5.2E2" gives optcolour-5.2E2.svg.
    request.output = "optcolour-" + *request.typed_wavelength + ".svg";
  }
  return request;
}

std::string plot_usage() {
  return "  optcolour plot [WAVELENGTH] [-o FILE] [--cie]\n"
         "               the CIE 1931 xy chromaticity diagram with the full colours and the\n"
         "               calculation of WAVELENGTH as an SVG picture, written to\n"
         "               optcolour-WAVELENGTH.svg (-o - for standard output)\n";
}

}  // namespace optcolour::app
