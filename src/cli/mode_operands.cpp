/*
 * Checks a mode's operands and formats and stores them in the Request. Each function gives back
 * nullopt when all is well, or the words of the single problem that refuses the command line. A
 * value is stored only after it parses and lies within its range, and the text as typed is kept
 * where later output needs it. take_mesh_format also records that a format was named.
 * take_mesh_operands relies on that record when it checks --volume.
 */
#include "cli/mode_operands.hpp"

#include <charconv>

#include "colour/limit_locus.hpp"
#include "colour/limit_record.hpp"
#include "numbers/typed_decimal.hpp"
#include "output/refusal.hpp"

namespace optcolour::cli {

std::optional<double> luminance_factor(std::string_view text) {
  double value = 0;
  // from_chars must consume the whole text, so "50x" and "" both fail. limit_is_found then decides
  // whether the value is in range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !colour::limit_is_found(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> take_bounds(Request& request, Operands operands) {
  // At most FROM, TO and STEP; the fourth operand is the one named.
  if (operands.size() > 3) return "too many arguments: " + output::quoted(operands[3]);
  constexpr const char* names[] = {"FROM", "TO", "STEP"};
  // Operands fill FROM, TO and STEP in order. Two operands set FROM and TO and leave STEP
  // unchanged.
  std::optional<numbers::TypedDecimal>* bounds[] = {&request.table.from, &request.table.to, &request.table.step};
  for (std::size_t b = 0; b < operands.size(); ++b) {
    *bounds[b] = numbers::typed_decimal(operands[b]);
    if (!*bounds[b]) {
      return std::string(names[b]) + " " + output::quoted(operands[b]) +
             " is not a number as the calculator takes it (decimal, optional exponent)";
    }
  }
  return std::nullopt;
}

std::optional<std::string> take_wavelength(Request& request, Operands operands) {
  if (operands.size() > 1) {
    return "one wavelength only, not " + output::quoted(operands[0]) + " and " + output::quoted(operands[1]);
  }
  // With no operand the plot's wavelength stays as it was.
  if (operands.empty()) return std::nullopt;
  const auto decimal = numbers::typed_decimal(operands[0]);
  if (!decimal) {
    return "not a wavelength: " + output::quoted(operands[0]) + " (type it as at the prompt, e.g. 600 or 5.2E2)";
  }
  // The text is kept as typed beside its value, so what is shown can repeat the user's own form.
  request.plot.typed_wavelength = std::string(operands[0]);
  request.plot.wavelength = decimal->value;
  return std::nullopt;
}

std::optional<std::string> take_luminance_factors(Request& request, Operands operands) {
  // Only a run needs a Y; with --help or another action no operand is required.
  if (operands.empty() && request.action == Request::Action::run) {
    return "a luminance factor Y is needed, e.g. optcolour limits 50";
  }
  for (const std::string_view operand : operands) {
    const auto Y = luminance_factor(operand);
    // Operands are checked in order. The first bad one refuses the line, though the ones before it
    // have already been added.
    if (!Y) return "Y must be a number from " + std::string(colour::luminance_factor_range) + ", not " + output::quoted(operand);
    request.limits.luminance_factors.push_back(*Y);
  }
  return std::nullopt;
}

std::optional<std::string> take_colour_file(Request& request, Operands operands) {
  if (operands.size() > 1) {
    return "one file only, not " + output::quoted(operands[0]) + " and " + output::quoted(operands[1]);
  }
  if (!operands.empty() && operands[0].empty()) return "the colours need a file name, not an empty one";
  // "-" leaves the file unset, just as no operand does.
  if (!operands.empty() && operands[0] != "-") request.inside.file = std::string(operands[0]);
  return std::nullopt;
}

std::optional<std::string> take_mesh_operands(Request& request, Operands operands) {
  if (!operands.empty()) return "unexpected argument " + output::quoted(operands[0]);
  const solid::SolidRequest& mesh = request.solid;
  // The conflict holds only when a format was named and it isn't csv; the default format is never
  // refused here.
  if (mesh.volume && mesh.format_named && mesh.format != solid::MeshFormat::csv) return "--volume is written as CSV only";
  // The product is the limit: for example 4 steps of 100 points count as 400 against
  // most_ring_points.
  if (mesh.steps * mesh.points > solid::most_ring_points) {
    return "--steps times --points may be at most " + std::to_string(solid::most_ring_points) + ", not " +
           std::to_string(mesh.steps) + " x " + std::to_string(mesh.points);
  }
  return std::nullopt;
}

std::optional<std::string> take_row_format(output::RowFormat& format, std::string_view value) {
  if (value == "csv") {
    format = output::RowFormat::csv;
  } else if (value == "json") {
    // "json" means one JSON object per line.
    format = output::RowFormat::json_lines;
  } else {
    return "unknown format " + output::quoted(value) + ": csv or json";
  }
  return std::nullopt;
}

std::optional<std::string> take_mesh_format(solid::SolidRequest& request, std::string_view value) {
  constexpr struct {
    std::string_view name;
    solid::MeshFormat format;
  } formats[] = {{"ply", solid::MeshFormat::ply},
                 {"obj", solid::MeshFormat::obj},
                 {"csv", solid::MeshFormat::csv},
                 {"json", solid::MeshFormat::json_lines}};
  for (const auto& known : formats) {
    if (value == known.name) {
      request.format = known.format;
      // This record tells take_mesh_operands that the user chose the format.
      request.format_named = true;
      return std::nullopt;
    }
  }
  return "unknown format " + output::quoted(value) + ": ply, obj, csv or json";
}

// For the modes that take no operands: any operand is refused, and the first is the one named.
std::optional<std::string> take_no_operands(Request& /*request*/, Operands operands) {
  if (!operands.empty()) return "unexpected argument " + output::quoted(operands[0]);
  return std::nullopt;
}

}  // namespace optcolour::cli
