/*
 * Runs the plot command. It computes the calculation for a typed wavelength, if there is one,
 * draws the picture with the basis's full-colour curves, and writes it to a file or to standard
 * output, returning the exit status.
 */
#include "plot/plot_command.hpp"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "output/refusal.hpp"
#include "output/standard_output.hpp"
#include "output/writer.hpp"
#include "plot/file_writing.hpp"
#include "plot/full_colour_curve.hpp"
#include "plot/plot_picture.hpp"

namespace optcolour::plot {
namespace {

// An explicit output wins, "-" included; otherwise the name takes the wavelength as typed, so
// "600" gives "optcolour-600.svg".
std::string output_of(const PlotRequest& request) {
  if (request.output) return *request.output;
  if (request.typed_wavelength) return "optcolour-" + *request.typed_wavelength + ".svg";
  return "optcolour.svg";
}

}  // namespace

int run_plot(const PlotRequest& request, const colour::Basis& basis) {
  std::optional<PlottedCalculation> plotted;
  if (request.typed_wavelength) {
    auto calculation = basis.calculate(request.wavelength);
    // Where the basis gives no calculation, the refusal names the first band edge as the lowest
    // wavelength, and nothing is drawn or written.
    if (!calculation) {
      output::refuse("plot", "the wavelength must be at least " +
                                 std::string(basis.facts().band_edges_nm[0]) + " nm, not " +
                                 *request.typed_wavelength);
      return output::refusal_status;
    }
    plotted = PlottedCalculation{*request.typed_wavelength, std::move(*calculation)};
  }
  const std::string picture = plot_picture(full_colour_curves(basis), plotted, basis);

  const std::string output = output_of(request);
  if (output == "-") {
    output::Writer out(STDOUT_FILENO);
    out.append(picture);
    // The status is whatever standard_output_status makes of the flush's outcome.
    return output::standard_output_status("plot", "the picture", out.flush());
  }
  // write_file_whole returns a message on failure and nothing on success; the path and that
  // message go to standard error, with status 1.
  if (const auto failure = write_file_whole(output, picture)) {
    std::fprintf(stderr, "optcolour plot: %s: %s\n", output.c_str(), failure->c_str());
    return 1;
  }
  return 0;
}

}  // namespace optcolour::plot
