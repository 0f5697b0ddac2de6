#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_line.hpp"

namespace optcolour::cli {

// A mode's operands, the words after its options: `table 380 780 5` has three.
using Operands = std::span<const std::string_view>;

// Each takes a mode's operands into the request, or gives the problem that refuses them
// (without "optcolour MODE: "):
//   table: up to three bounds FROM TO STEP, typed as at the prompt
//   plot: one wavelength or none
//   limits: one luminance factor or more (none with --help)
//   inside: one file or none ("-" is standard input)
//   solid: none, with at most ten million ring points, and --volume written as CSV only
//   cusps and the dialogue: none
std::optional<std::string> take_bounds(Request& request, Operands operands);
std::optional<std::string> take_wavelength(Request& request, Operands operands);
std::optional<std::string> take_luminance_factors(Request& request, Operands operands);
std::optional<std::string> take_colour_file(Request& request, Operands operands);
std::optional<std::string> take_mesh_operands(Request& request, Operands operands);
std::optional<std::string> take_no_operands(Request& request, Operands operands);

// --format's value into a mode's own format, or the problem that refuses it: rows are
// csv or json; the solid's mesh is ply, obj, csv or json.
std::optional<std::string> take_row_format(output::RowFormat& format, std::string_view value);
std::optional<std::string> take_mesh_format(solid::SolidRequest& request, std::string_view value);

// A luminance factor whose limit is found, written as a decimal number, as the limits'
// operands and plot's --limits take it:  "50" -> 50   "0" "100" "5%" -> nothing
std::optional<double> luminance_factor(std::string_view text);

}  // namespace optcolour::cli
