#include "cli/mode_table.hpp"

#include <algorithm>

#include "cli/usage.hpp"
#include "dialogue/dialogue_mode.hpp"
#include "inside/inside_mode.hpp"
#include "limits/limits_mode.hpp"
#include "plot/plot_mode.hpp"
#include "table/table_mode.hpp"

namespace optcolour::cli {
namespace {

bool never(const Request& /*request*/) { return false; }
bool always(const Request& /*request*/) { return true; }

constexpr std::string_view dialogue_options[] = {"version", "list-illuminants", "results"};
constexpr std::string_view plot_options[] = {"limits", "ab", "size"};
constexpr std::string_view limits_options[] = {"points"};

constexpr ModeRow rows[] = {
    {
        .mode = Mode::dialogue,
        .name = "",
        .short_options = ":hV",
        .long_options = dialogue_options,
        .usage = &dialogue_usage,
        .needs_spectrum = never,
        .format = nullptr,
        .take_operands = take_no_operands,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid*) {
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
        .format = [](Request& request) { return &request.table.format; },
        .take_operands = take_bounds,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid*) {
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
        .format = nullptr,
        .take_operands = take_wavelength,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid) {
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
        .format = [](Request& request) { return &request.limits.format; },
        .take_operands = take_luminance_factors,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid) {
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
        .format = [](Request& request) { return &request.inside.format; },
        .take_operands = take_colour_file,
        .run = [](const Request& request, const colour::Basis& basis, const colour::ObjectColourSolid* solid) {
          return inside::run_inside(request.inside, *solid, basis.facts().table_name);
        },
    },
};

}  // namespace

std::span<const ModeRow> mode_table() { return rows; }

const ModeRow& row_of(Mode mode) {
  return *std::find_if(std::begin(rows), std::end(rows), [mode](const ModeRow& row) { return row.mode == mode; });
}

std::string_view mode_name(Mode mode) { return row_of(mode).name; }

std::string_view usage(Mode mode) { return *row_of(mode).usage; }

std::vector<std::string> long_option_words(const ModeRow& row) {
  std::vector<std::string> words{"--help", "--cie", "--observer", "--illuminant", "--interpolation"};
  for (const std::string_view name : row.long_options) words.push_back("--" + std::string(name));
  if (row.format != nullptr) words.emplace_back("--format");
  return words;
}

}  // namespace optcolour::cli
