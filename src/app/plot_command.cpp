/*
 * Carries out the plot mode: the arguments are parsed, the chosen calculator computes the
 * wavelength and the full-colour curves, and the SVG picture is written in one piece. The same
 * --cie flag picks both the calculator and its PlotBasis, so curves, marked calculation and texts
 * come from one data set.
 */
#include "app/plot_command.hpp"

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "app/calculator.hpp"
#include "app/file_writing.hpp"
#include "app/full_colour_curve.hpp"
#include "app/plot_arguments.hpp"
#include "app/plot_picture.hpp"

namespace optcolour::app {
namespace {

int refuse(const std::string& message) {
  std::fprintf(stderr, "optcolour plot: %s\n", message.c_str());
  return 2;
}

}  // namespace

int run_plot(int argc, const char* const* argv) {
  // argv + 2 skips the program name and "plot"; main calls this only when argv[1] is "plot", so
  // argc is at least 2.
  const PlotArguments arguments =
      plot_arguments(std::span<const char* const>(argv + 2, static_cast<std::size_t>(argc - 2)));
  if (const auto* error = std::get_if<PlotArgumentError>(&arguments)) return refuse(error->message);
  if (std::holds_alternative<PlotHelp>(arguments)) {
    std::fputs(("Usage:\n" + plot_usage()).c_str(), stdout);
    return 0;
  }
  const PlotRequest& request = std::get<PlotRequest>(arguments);

  const Calculator calculate = request.cie ? cie_calculator() : classic_calculator();
  const PlotBasis& basis = request.cie ? cie_plot_basis : classic_plot_basis;
  std::optional<PlottedCalculation> plotted;
  if (request.typed_wavelength) {
    auto calculation = calculate(request.wavelength);
    // An empty calculation is a wavelength below the basis's spectrum, refused with status 2
    // before anything is drawn or written.
    if (!calculation) {
      return refuse(std::string("the wavelength must be at least ") + basis.spectrum_start +
                    " nm, not " + *request.typed_wavelength);
    }
    plotted = PlottedCalculation{*request.typed_wavelength, std::move(*calculation)};
  }
  const std::string picture = plot_picture(full_colour_curves(calculate), plotted, basis);

  // "-" always means standard output, never a file of that name.
  const bool to_standard_output = request.output == "-";
  const auto failure = to_standard_output ? write_standard_output(picture)
                                          : write_file_whole(request.output, picture);
  if (failure) {
    const std::string where = to_standard_output ? "standard output" : request.output;
    std::fprintf(stderr, "optcolour plot: %s: %s\n", where.c_str(), failure->c_str());
    return 1;
  }
  return 0;
}

}  // namespace optcolour::app
