/*
 * Gathers every command-line mode into one constant table of ModeRow records, each holding the
 * mode's selecting word, getopt option strings, help text, a test for whether its run needs the
 * spectrum, its --format and operand parsers, and a run function that hands the parsed request to
 * that mode's runner. Parsing code walks mode_table() or looks a mode up with row_of(), which
 * mode_name() and usage() go through. The run lambdas that dereference `solid` depend on the
 * caller passing the basis's solid whenever needs_spectrum returns true.
 */
#include "cli/mode_table.hpp"

#include <algorithm>

#include "cli/usage.hpp"
#include "dialogue/dialogue_mode.hpp"
#include "cusps/cusps_mode.hpp"
#include "inside/inside_mode.hpp"
#include "limits/limits_mode.hpp"
#include "plot/plot_mode.hpp"
#include "solid/solid_mode.hpp"
#include "table/table_mode.hpp"

namespace optcolour::cli {
namespace {

// Spectrum tests for the rows whose need does not depend on the request: never for the dialogue
// and table, always for the four modes that integrate.
bool never(const Request& /*request*/) { return false; }
bool always(const Request& /*request*/) { return true; }

// Long option names without their dashes; long_option_words adds "--" and the options every mode
// shares, so a name listed here must not repeat those.
constexpr std::string_view dialogue_options[] = {"version", "list-illuminants", "results"};
constexpr std::string_view plot_options[] = {"limits", "ab", "size"};
constexpr std::string_view limits_options[] = {"points", "hue"};
constexpr std::string_view solid_options[] = {"steps", "points", "volume"};
constexpr std::string_view cusps_options[] = {"points"};

// Declaration order is the order mode_table() gives and the header promises, dialogue first; the
// dialogue's empty name means no first argument selects it, so it is what runs when none of the
// other six names comes first.
constexpr ModeRow rows[] = {
    {
        .mode = Mode::dialogue,
        .name = "",
        .short_options = ":hV",
        .long_options = dialogue_options,
        .usage = &dialogue_usage,
        .needs_spectrum = never,
        .take_format = nullptr,
        .take_operands = take_no_operands,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid*) {
          // The records go to --results when given, otherwise to the file the basis names;
          // value_or builds that fallback string on every call, even when --results is present.
          return dialogue::run_dialogue(basis, request.results.value_or(std::string(basis.facts().results_file_name)));
        },
    },
    {
        .mode = Mode::table,
        .name = "table",
        .short_options = ":h",
        .long_options = {},
        .usage = &table_usage,
        .needs_spectrum = never,
        .take_format = [](Request& request, std::string_view value) { return take_row_format(request.table.format, value); },
        .take_operands = take_bounds,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid*) {
          // Table never asks for the spectrum, so it ignores the null solid and works from the
          // basis alone.
          return table::run_table(request.table, basis);
        },
    },
    {
        .mode = Mode::plot,
        .name = "plot",
        .short_options = ":ho:",
        .long_options = plot_options,
        .usage = &plot_usage,
        .needs_spectrum = [](const Request& request) { return !request.plot.limits.empty() || !request.plot.lightnesses.empty(); },
        .take_format = nullptr,
        .take_operands = take_wavelength,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid) {
          // Plot is the one mode whose spectrum need depends on its options: with no --limits and
          // no --ab values `solid` arrives null and is passed on as it is.
          return plot::run_plot(request.plot, basis, solid);
        },
    },
    {
        .mode = Mode::limits,
        .name = "limits",
        .short_options = ":h",
        .long_options = limits_options,
        .usage = &limits_usage,
        .needs_spectrum = always,
        .take_format = [](Request& request, std::string_view value) { return take_row_format(request.limits.format, value); },
        .take_operands = take_luminance_factors,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid) {
          // The dereference relies on needs_spectrum being always for this row, under which the
          // run receives the basis's solid; table_name fills each row's basis column.
          return limits::run_limits(request.limits, *solid, basis.facts().table_name);
        },
    },
    {
        .mode = Mode::inside,
        .name = "inside",
        .short_options = ":h",
        .long_options = {},
        .usage = &inside_usage,
        .needs_spectrum = always,
        .take_format = [](Request& request, std::string_view value) { return take_row_format(request.inside.format, value); },
        .take_operands = take_colour_file,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid) {
          // Same shape as limits: the solid is dereferenced because this row always needs the
          // spectrum.
          return inside::run_inside(request.inside, *solid, basis.facts().table_name);
        },
    },
    {
        .mode = Mode::solid,
        .name = "solid",
        .short_options = ":h",
        .long_options = solid_options,
        .usage = &solid_usage,
        .needs_spectrum = always,
        .take_format = [](Request& request, std::string_view value) { return take_mesh_format(request.solid, value); },
        .take_operands = take_mesh_operands,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid) {
          // The mesh format lives in the whole SolidRequest, which is why this row's take_format
          // passes request.solid rather than a RowFormat.
          return solid::run_solid(request.solid, *solid, basis.facts().table_name);
        },
    },
    {
        .mode = Mode::cusps,
        .name = "cusps",
        .short_options = ":h",
        .long_options = cusps_options,
        .usage = &cusps_usage,
        .needs_spectrum = always,
        .take_format = [](Request& request, std::string_view value) { return take_row_format(request.cusps.format, value); },
        .take_operands = take_no_operands,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid) {
          // Cusps takes no operands, only --points and --format, and like the other integrating
          // modes gets the solid dereferenced.
          return cusps::run_cusps(request.cusps, *solid, basis.facts().table_name);
        },
    },
};

}  // namespace

// The array converts to a span of all seven rows without copying them.
std::span<const ModeRow> mode_table() { return rows; }

const ModeRow& row_of(Mode mode) {
  // Every Mode looked up must have a row here, as find_if's result is dereferenced unchecked; a
  // linear search over seven rows is all the lookup needs.
  return *std::find_if(std::begin(rows), std::end(rows), [mode](const ModeRow& row) { return row.mode == mode; });
}

// Gives "" for the dialogue, the one row without a selecting word.
std::string_view mode_name(Mode mode) { return row_of(mode).name; }

// Rows hold a pointer because the help texts are defined in usage.cpp: a constexpr table can take
// the address of an extern constant but not read its value.
std::string_view usage(Mode mode) { return *row_of(mode).usage; }

std::vector<std::string> long_option_words(const ModeRow& row) {
  // The five options every mode accepts come first; for cusps the result is --help, --cie,
  // --observer, --illuminant, --interpolation, --points, --format.
  std::vector<std::string> words{"--help", "--cie", "--observer", "--illuminant", "--interpolation"};
  for (const std::string_view name : row.long_options) words.push_back("--" + std::string(name));
  // Only rows with a format parser offer --format, so the dialogue and plot, whose take_format is
  // null, never list it.
  if (row.take_format != nullptr) words.emplace_back("--format");
  return words;
}

}  // namespace optcolour::cli
