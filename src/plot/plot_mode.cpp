#include "plot/plot_mode.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "output/refusal.hpp"
#include "output/standard_output.hpp"
#include "output/writer.hpp"
#include "plot/ab_picture.hpp"
#include "plot/ab_sections.hpp"
#include "plot/full_colour_curve.hpp"
#include "plot/plot_picture.hpp"
#include "plot/whole_file.hpp"

namespace optcolour::plot {
namespace {

std::string output_of(const PlotRequest& request) {
  if (request.output) return *request.output;
  if (!request.lightnesses.empty()) return "optcolour-ab.svg";
  if (!request.typed_wavelength) return "optcolour.svg";
  // "600." is typed as 600 is; its point would stand before the extension's own.
  std::string_view typed = *request.typed_wavelength;
  if (typed.ends_with('.')) typed.remove_suffix(1);
  return "optcolour-" + std::string(typed) + ".svg";
}

// The extension of a path's last name, "" where it has none (".profile" has none).
std::string_view extension_of(std::string_view path) {
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot);
}

bool is_svg_extension(std::string_view extension) {
  constexpr std::string_view svg = ".svg";
  return extension.size() == svg.size() &&
         std::equal(extension.begin(), extension.end(), svg.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The chromaticity diagram, with the calculation and the limits asked for; nothing where
// the basis cannot compute the wavelength (refused on standard error).
std::optional<std::string> diagram(const PlotRequest& request, const colour::Basis& basis,
                                   const colour::ObjectColourSolid* solid) {
  std::optional<PlottedCalculation> plotted;
  if (request.typed_wavelength) {
    auto calculation = basis.calculate(request.wavelength);
    if (!calculation) {
      output::refuse("plot", "the wavelength must be at least " +
                                 std::string(basis.facts().band_edges_nm[0]) + " nm, not " +
                                 *request.typed_wavelength);
      return std::nullopt;
    }
    plotted = PlottedCalculation{*request.typed_wavelength, std::move(*calculation)};
  }
  std::vector<LimitCurve> limits;
  if (!request.limits.empty()) limits = limit_curves(*solid, request.limits);
  return plot_picture(shows_full_colours(plotted.has_value(), !limits.empty()) ? full_colour_curves(basis) : FullColourCurves{},
                      plotted, basis, limits, request.size);
}

// The a*b* sections; nothing where they cannot be drawn as asked (refused on standard
// error). They are a picture of their own, in another plane: a wavelength or a limit
// has no place in it.
std::optional<std::string> sections(const PlotRequest& request, const colour::Basis& basis,
                                    const colour::ObjectColourSolid& solid) {
  if (request.typed_wavelength) {
    output::refuse("plot", "--ab draws the a*b* sections alone, not with a wavelength (" +
                               output::quoted(*request.typed_wavelength) + "); draw them one at a time");
    return std::nullopt;
  }
  if (!request.limits.empty()) {
    output::refuse("plot", "--ab draws the a*b* sections alone, not with --limits; draw them one at a time");
    return std::nullopt;
  }
  return ab_picture(basis, ab_sections(solid, request.lightnesses), request.size);
}

}  // namespace

int run_plot(const PlotRequest& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid) {
  // The picture is SVG whatever the name: fig.png would hold SVG a viewer cannot show.
  if (request.output && *request.output != "-") {
    const std::string_view extension = extension_of(*request.output);
    if (!extension.empty() && !is_svg_extension(extension)) {
      output::refuse("plot", "the picture is SVG: -o needs a name ending in .svg, not " +
                                 output::quoted(*request.output));
      return output::refusal_status;
    }
  }
  const std::optional<std::string> drawn =
      request.lightnesses.empty() ? diagram(request, basis, solid) : sections(request, basis, *solid);
  if (!drawn) return output::refusal_status;
  const std::string& picture = *drawn;

  const std::string output = output_of(request);
  if (output == "-") {
    output::Writer out(STDOUT_FILENO);
    out.append(picture);
    return output::standard_output_status("plot", "the picture", out.flush());
  }
  if (const auto failure = write_file_whole(output, picture)) {
    std::fprintf(stderr, "optcolour plot: %s: %s\n", output::shown(output).c_str(), failure->c_str());
    return 1;
  }
  return 0;
}

}  // namespace optcolour::plot
