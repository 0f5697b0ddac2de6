#pragma once

#include <optional>
#include <string>
#include <vector>

#include "colour/basis.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// What `optcolour plot [WAVELENGTH] [-o FILE]` asks for:
//   600           -> wavelength "600" (600f), file "optcolour-600.svg"
//   600.          -> wavelength "600." (600f), file "optcolour-600.svg"
//   -o - 6E2      -> wavelength "6E2" (600f), standard output
//   (nothing)     -> no wavelength, file "optcolour.svg"
//   --ab 20,50,80 -> the a*b* sections at L* 20, 50 and 80, file "optcolour-ab.svg"
struct PlotRequest {
  std::optional<std::string> typed_wavelength;  // as typed
  float wavelength = 0;                         // the value the dialogue stores for it
  std::optional<std::string> output;            // a path, or "-" for standard output
  std::vector<double> limits;                   // luminance factors whose MacAdam limits it draws, in any order
  std::vector<double> lightnesses;              // L* of the a*b* sections it draws instead, in any order
  std::optional<ShownSize> size;                // pixels to show it at, or its own 800 × 920 (800 × 840 with --ab)
};

// The sizes --size takes, each side in pixels.
inline constexpr int smallest_side = 16;
inline constexpr int largest_side = 16000;

// Draws the chromaticity diagram of the basis, with the calculation of the wavelength,
// or the a*b* sections, and writes it. Returns the exit status: 0 written, or its reader
// on standard output went away; 1 the file could not be written (the system's message
// and the path on standard error, no file left behind) or standard output could not; 2
// a wavelength the basis cannot compute, a file named with an extension other than
// .svg, or sections asked for with a wavelength or with limits (another picture) (one
// line on standard error, nothing written). The limits and sections are the solid's,
// which is given where the request has either.
int run_plot(const PlotRequest& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid);

}  // namespace optcolour::plot
