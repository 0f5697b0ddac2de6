// The plot's arguments and layout on any arguments: the input's bytes split at each 0
// byte are the arguments after "optcolour plot". What the command line takes is drawn,
// on the classic tables or (with --cie, --limits and the like) the CIE 1931 functions
// under E, with at most two --limits or --ab values so that a run stays short, the
// a*b* sections where the plot draws them (alone, on the CIE functions): the picture is
// one SVG document, every byte of it printable or a line end, with no number that is
// not finite in it. The file is not written.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "classic/classic_basis.hpp"
#include "cli/command_line.hpp"
#include "fuzz_check.hpp"
#include "fuzz_input.hpp"
#include "plot/ab_picture.hpp"
#include "plot/ab_sections.hpp"
#include "plot/full_colour_curve.hpp"
#include "plot/plot_picture.hpp"

using namespace optcolour;

namespace {

struct Drawn {
  std::unique_ptr<const colour::Basis> basis;
  plot::FullColourCurves curves;
};

const Drawn& drawn(bool cie) {
  static const Drawn classic = [] {
    auto basis = std::make_unique<const classic::ClassicBasis>();
    auto curves = plot::full_colour_curves(*basis);
    return Drawn{std::move(basis), std::move(curves)};
  }();
  static const Drawn cie_1931 = [] {
    std::unique_ptr<const colour::Basis> basis = cie::built_in_basis();
    auto curves = plot::full_colour_curves(*basis);
    return Drawn{std::move(basis), std::move(curves)};
  }();
  return cie ? cie_1931 : classic;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = fuzz::words_of({"optcolour", "plot"}, fuzz::bytes_of(data, size));
  const auto parsed = cli::parse_command_line(fuzz::argv_of(words));
  const auto* request = std::get_if<cli::Request>(&parsed);
  if (request == nullptr || request->action != cli::Request::Action::run) return 0;
  const plot::PlotRequest& plot = request->plot;
  if (plot.limits.size() > 2 || plot.lightnesses.size() > 2) return 0;
  const Drawn& on = drawn(request->cie);
  std::string picture;
  if (!plot.lightnesses.empty()) {
    if (plot.typed_wavelength || !plot.limits.empty()) return 0;
    picture = plot::ab_picture(*on.basis, plot::ab_sections(*on.basis->object_colours(), plot.lightnesses), plot.size);
  } else {
    std::optional<plot::PlottedCalculation> plotted;
    if (plot.typed_wavelength) {
      auto calculation = on.basis->calculate(plot.wavelength);
      if (!calculation) return 0;
      plotted = plot::PlottedCalculation{*plot.typed_wavelength, std::move(*calculation)};
    }
    std::vector<plot::LimitCurve> limits;
    if (!plot.limits.empty()) limits = plot::limit_curves(*on.basis->object_colours(), plot.limits);
    picture = plot::plot_picture(on.curves, plotted, *on.basis, limits, plot.size);
  }
  FUZZ_CHECK(picture.starts_with("<?xml") || picture.starts_with("<svg"));
  FUZZ_CHECK(picture.ends_with("</svg>\n"));
  for (const char c : picture) FUZZ_CHECK(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
  for (const char* not_a_number : {"nan", "inf", "NaN", "Inf"}) {
    FUZZ_CHECK(picture.find(std::string("=\"") + not_a_number) == std::string::npos);
  }
  return 0;
}
