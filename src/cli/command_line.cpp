#include "cli/command_line.hpp"

#include <getopt.h>

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "colour/limit_locus.hpp"
#include "console/typed_decimal.hpp"
#include "output/refusal.hpp"

namespace optcolour::cli {
namespace {

// getopt_long's values for the options that have no short form.
enum LongOnly : int {
  cie_option = 256,
  format_option,
  observer_option,
  illuminant_option,
  list_option,
  results_option,
  points_option,
  limits_option,
  size_option,
  hue_option,
  steps_option,
  volume_option,
};

constexpr option dialogue_options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"cie", no_argument, nullptr, cie_option},
    {"observer", required_argument, nullptr, observer_option},
    {"illuminant", required_argument, nullptr, illuminant_option},
    {"list-illuminants", no_argument, nullptr, list_option},
    {"results", required_argument, nullptr, results_option},
    {nullptr, 0, nullptr, 0},
};
constexpr option table_options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"cie", no_argument, nullptr, cie_option},
    {"observer", required_argument, nullptr, observer_option},
    {"illuminant", required_argument, nullptr, illuminant_option},
    {"format", required_argument, nullptr, format_option},
    {nullptr, 0, nullptr, 0},
};
constexpr option plot_options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"cie", no_argument, nullptr, cie_option},
    {"observer", required_argument, nullptr, observer_option},
    {"illuminant", required_argument, nullptr, illuminant_option},
    {"limits", required_argument, nullptr, limits_option},
    {"size", required_argument, nullptr, size_option},
    {nullptr, 0, nullptr, 0},
};
constexpr option limits_options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"cie", no_argument, nullptr, cie_option},
    {"observer", required_argument, nullptr, observer_option},
    {"illuminant", required_argument, nullptr, illuminant_option},
    {"format", required_argument, nullptr, format_option},
    {"points", required_argument, nullptr, points_option},
    {"hue", required_argument, nullptr, hue_option},
    {nullptr, 0, nullptr, 0},
};
constexpr option solid_options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"cie", no_argument, nullptr, cie_option},
    {"observer", required_argument, nullptr, observer_option},
    {"illuminant", required_argument, nullptr, illuminant_option},
    {"format", required_argument, nullptr, format_option},
    {"points", required_argument, nullptr, points_option},
    {"steps", required_argument, nullptr, steps_option},
    {"volume", no_argument, nullptr, volume_option},
    {nullptr, 0, nullptr, 0},
};
constexpr option cusps_options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"cie", no_argument, nullptr, cie_option},
    {"observer", required_argument, nullptr, observer_option},
    {"illuminant", required_argument, nullptr, illuminant_option},
    {"format", required_argument, nullptr, format_option},
    {"points", required_argument, nullptr, points_option},
    {nullptr, 0, nullptr, 0},
};
constexpr option inside_options[] = {
    {"help", no_argument, nullptr, 'h'},
    {"cie", no_argument, nullptr, cie_option},
    {"observer", required_argument, nullptr, observer_option},
    {"illuminant", required_argument, nullptr, illuminant_option},
    {nullptr, 0, nullptr, 0},
};

// The leading "+" would stop at the first operand; without it the operands are moved
// behind the options, so options may come anywhere. The leading ":" reports a missing
// value apart from an unknown option.
const option* options_of(Mode mode) {
  switch (mode) {
    case Mode::table:
      return table_options;
    case Mode::plot:
      return plot_options;
    case Mode::limits:
      return limits_options;
    case Mode::inside:
      return inside_options;
    case Mode::solid:
      return solid_options;
    case Mode::cusps:
      return cusps_options;
    case Mode::dialogue:
      break;
  }
  return dialogue_options;
}
const char* short_options_of(Mode mode) {
  switch (mode) {
    case Mode::table:
      return ":h";
    case Mode::plot:
      return ":ho:";
    case Mode::limits:
    case Mode::inside:
    case Mode::solid:
    case Mode::cusps:
      return ":h";
    case Mode::dialogue:
      break;
  }
  return ":hV";
}

constexpr const char* bound_names[] = {"FROM", "TO", "STEP"};

class Parser {
 public:
  Parser(Mode mode, std::vector<char*> arguments) : mode_(mode), arguments_(std::move(arguments)) {
    request_.mode = mode;
    // The limits integrate the spectrum, which only the CIE functions have.
    request_.cie = mode == Mode::limits || mode == Mode::inside || mode == Mode::solid || mode == Mode::cusps;
  }

  std::variant<Request, Refusal> parse() {
    // A bad argument is refused even beside --help, as a bad option is.
    if (!scan_options()) return refusal();
    const std::vector<std::string_view> operands(arguments_.begin() + optind, arguments_.end() - 1);
    if (!take_operands(operands)) return refusal();
    return request_;
  }

 private:
  bool scan_options() {
    // getopt keeps its place in globals; 0 starts it afresh, for every parse.
    optind = 0;
    opterr = 0;
    const int count = static_cast<int>(arguments_.size()) - 1;
    for (;;) {
      const int seen = getopt_long(count, arguments_.data(), short_options_of(mode_),
                                   options_of(mode_), nullptr);
      if (seen == -1) return true;
      if (!take_option(seen)) return false;
    }
  }

  // One rule for an option given again: a list (--limits) adds up; one that holds a
  // single value is refused, since which of two values was meant cannot be known.
  static bool single_valued(int option_value) {
    switch (option_value) {
      case observer_option:
      case illuminant_option:
      case format_option:
      case points_option:
      case size_option:
      case hue_option:
      case steps_option:
      case 'o':
      case results_option:
        return true;
      default:
        return false;
    }
  }

  // The option's own name, however the user shortened it: "--format", "-o".
  std::string option_name(int option_value) const {
    for (const option* o = options_of(mode_); o->name != nullptr; ++o) {
      if (o->val == option_value) return "--" + std::string(o->name);
    }
    return std::string("-") + static_cast<char>(option_value);
  }

  bool take_option(int seen) {
    if (single_valued(seen) && !given_.insert(seen).second) return refuse(option_name(seen) + " is given twice");
    switch (seen) {
      case 'h':
        if (request_.action == Request::Action::run) request_.action = Request::Action::help;
        return true;
      case 'V':
        if (request_.action == Request::Action::run) request_.action = Request::Action::version;
        return true;
      case list_option:
        if (request_.action == Request::Action::run) {
          request_.action = Request::Action::list_illuminants;
        }
        return true;
      case cie_option:
        request_.cie = true;
        return true;
      case observer_option:
        return take_observer(optarg);
      case illuminant_option:
        if (*optarg == '\0') return refuse("--illuminant needs a name or a file, not an empty one");
        request_.cie = true;
        request_.illuminant = std::string(optarg);
        return true;
      case format_option:
        return take_format(optarg);
      case points_option:
        return take_points(optarg);
      case limits_option:
        return take_limit_list(optarg);
      case size_option:
        return take_size(optarg);
      case hue_option:
        return take_hue(optarg);
      case steps_option:
        return take_steps(optarg);
      case volume_option:
        request_.solid.volume = true;
        return true;
      case 'o':
        return take_output(optarg);
      case results_option:
        return take_results(optarg);
      case ':':
        return refuse("option " + output::quoted(last_option_text()) + " needs a value");
      default:
        return refuse("unknown option " + output::quoted(last_option_text()));
    }
  }

  // The option as the user wrote it: the word of a long one ("--format"), "-x" for a
  // short one. getopt leaves optopt 0 for an unknown long option, and the value of one
  // that lacks its value; a short one in a cluster ("-xq") may not have moved optind on.
  std::string last_option_text() const {
    const std::string_view word = arguments_[static_cast<std::size_t>(optind - 1)];
    const std::string_view name = word.substr(0, word.find('='));
    const bool short_option = optopt > 0 && optopt < cie_option &&
                              !(name.starts_with("--") && long_value(name.substr(2)) == optopt);
    if (short_option) return std::string("-") + static_cast<char>(optopt);
    return std::string(name);
  }

  // The value of the long option the name stands for, as getopt takes abbreviations.
  int long_value(std::string_view name) const {
    for (const option* o = options_of(mode_); o->name != nullptr; ++o) {
      if (!name.empty() && std::string_view(o->name).starts_with(name)) return o->val;
    }
    return 0;
  }

  bool take_observer(std::string_view value) {
    const cie::Observer* observer = cie::observer_named(value);
    if (observer == nullptr) return refuse("unknown observer " + output::quoted(value) + ": " + cie::observer_names());
    request_.observer = observer;
    request_.cie = true;
    return true;
  }

  bool take_format(std::string_view value) {
    if (mode_ == Mode::solid) return take_mesh_format(value);
    output::RowFormat& format = mode_ == Mode::limits  ? request_.limits.format
                                : mode_ == Mode::cusps ? request_.cusps.format
                                                       : request_.table.format;
    if (value == "csv") {
      format = output::RowFormat::csv;
    } else if (value == "json") {
      format = output::RowFormat::json_lines;
    } else {
      return refuse("unknown format " + output::quoted(value) + ": csv or json");
    }
    return true;
  }

  bool take_mesh_format(std::string_view value) {
    const struct {
      std::string_view name;
      solid::MeshFormat format;
    } formats[] = {{"ply", solid::MeshFormat::ply},
                   {"obj", solid::MeshFormat::obj},
                   {"csv", solid::MeshFormat::csv},
                   {"json", solid::MeshFormat::json_lines}};
    for (const auto& known : formats) {
      if (value == known.name) {
        request_.solid.format = known.format;
        mesh_format_given_ = true;
        return true;
      }
    }
    return refuse("unknown format " + output::quoted(value) + ": ply, obj, csv or json");
  }

  // A whole number from `least` to `most`, all digits.
  static std::optional<long> whole_number(std::string_view text, long least, long most) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
    return value;
  }

  bool take_steps(std::string_view value) {
    const auto steps = whole_number(value, 1, solid::most_steps);
    if (!steps) return refuse("--steps needs a whole number from 1 to 100000, not " + output::quoted(value));
    request_.solid.steps = *steps;
    return true;
  }

  bool take_points(std::string_view value) {
    const long most = mode_ == Mode::solid ? solid::most_ring_points : limits::most_points;
    const auto points = whole_number(value, 3, most);
    if (!points) {
      return refuse("--points needs a whole number from 3 to " + std::to_string(most) + ", not " +
                    output::quoted(value));
    }
    request_.limits.points = *points;
    request_.solid.points = *points;
    request_.cusps.points = *points;
    return true;
  }

  bool take_hue(std::string_view value) {
    if (value == "xy") {
      request_.limits.hue = limits::HueSpace::xy;
    } else if (value == "lab") {
      request_.limits.hue = limits::HueSpace::lab;
    } else {
      return refuse("unknown hue " + output::quoted(value) + ": xy or lab");
    }
    return true;
  }

  // A luminance factor whose limit is found, written as a decimal number.
  static std::optional<double> luminance_factor(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !colour::limit_is_found(value)) {
      return std::nullopt;
    }
    return value;
  }

  // Given again, the lists add up.
  bool take_limit_list(std::string_view list) {
    request_.cie = true;
    for (std::size_t start = 0;;) {
      const std::size_t comma = list.find(',', start);
      const std::string_view item = list.substr(start, comma - start);
      const auto Y = luminance_factor(item);
      if (!Y) {
        return refuse("--limits needs luminance factors from 0.000001 to 99.999999, separated by commas, not " +
                      output::quoted(list));
      }
      request_.plot.limits.push_back(*Y);
      if (comma == std::string_view::npos) return true;
      start = comma + 1;
    }
  }

  // One side of a size: digits only, within the sides a picture may have.
  static std::optional<int> side(std::string_view text) {
    int value = 0;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < plot::smallest_side ||
        value > plot::largest_side) {
      return std::nullopt;
    }
    return value;
  }

  // "1600x1840": the pixels the picture is shown at.
  bool take_size(std::string_view value) {
    const std::size_t times = value.find('x');
    const auto width = side(value.substr(0, times));
    const auto height = times == std::string_view::npos ? std::nullopt : side(value.substr(times + 1));
    if (!width || !height) {
      return refuse("--size needs WIDTHxHEIGHT in pixels, each from " + std::to_string(plot::smallest_side) +
                    " to " + std::to_string(plot::largest_side) + ", e.g. 1600x1840, not " + output::quoted(value));
    }
    request_.plot.size = plot::ShownSize{*width, *height};
    return true;
  }

  bool take_output(std::string_view path) {
    if (path.empty()) return refuse("-o needs a file name, not an empty one");
    request_.plot.output = std::string(path);
    return true;
  }

  bool take_results(std::string_view path) {
    if (path.empty()) return refuse("--results needs a file name, not an empty one");
    request_.results = std::string(path);
    return true;
  }

  bool take_operands(const std::vector<std::string_view>& operands) {
    switch (mode_) {
      case Mode::table:
        return take_bounds(operands);
      case Mode::plot:
        return take_wavelength(operands);
      case Mode::limits:
        return take_luminance_factors(operands);
      case Mode::inside:
        return take_colour_file(operands);
      case Mode::solid:
        return check_mesh_size(operands);
      case Mode::cusps:
      case Mode::dialogue:
        break;
    }
    if (!operands.empty()) return refuse("unexpected argument " + output::quoted(operands[0]));
    return true;
  }

  bool check_mesh_size(const std::vector<std::string_view>& operands) {
    if (!operands.empty()) return refuse("unexpected argument " + output::quoted(operands[0]));
    const solid::SolidRequest& mesh = request_.solid;
    if (mesh.volume && mesh_format_given_ && mesh.format != solid::MeshFormat::csv) {
      return refuse("--volume is written as CSV only");
    }
    if (mesh.steps * mesh.points > solid::most_ring_points) {
      return refuse("--steps times --points may be at most 10000000, not " + std::to_string(mesh.steps) + " x " +
                    std::to_string(mesh.points));
    }
    return true;
  }

  bool take_luminance_factors(const std::vector<std::string_view>& operands) {
    if (operands.empty() && request_.action == Request::Action::run) {
      return refuse("a luminance factor Y is needed, e.g. optcolour limits 50");
    }
    for (const std::string_view operand : operands) {
      const auto Y = luminance_factor(operand);
      if (!Y) return refuse("Y must be a number from 0.000001 to 99.999999, not " + output::quoted(operand));
      request_.limits.luminance_factors.push_back(*Y);
    }
    return true;
  }

  bool take_colour_file(const std::vector<std::string_view>& operands) {
    if (operands.size() > 1) {
      return refuse("one file only, not " + output::quoted(operands[0]) + " and " + output::quoted(operands[1]));
    }
    if (!operands.empty() && operands[0].empty()) return refuse("the colours need a file name, not an empty one");
    if (!operands.empty() && operands[0] != "-") request_.inside.file = std::string(operands[0]);
    return true;
  }

  bool take_bounds(const std::vector<std::string_view>& operands) {
    if (operands.size() > 3) return refuse("too many arguments: " + output::quoted(operands[3]));
    std::optional<console::TypedDecimal>* bounds[] = {&request_.table.from, &request_.table.to,
                                                      &request_.table.step};
    for (std::size_t b = 0; b < operands.size(); ++b) {
      *bounds[b] = console::typed_decimal(operands[b]);
      if (!*bounds[b]) {
        return refuse(std::string(bound_names[b]) + " " + output::quoted(operands[b]) +
                      " is not a number as the calculator takes it (decimal, optional exponent)");
      }
    }
    return true;
  }

  bool take_wavelength(const std::vector<std::string_view>& operands) {
    if (operands.size() > 1) {
      return refuse("one wavelength only, not " + output::quoted(operands[0]) + " and " +
                    output::quoted(operands[1]));
    }
    if (operands.empty()) return true;
    const auto decimal = console::typed_decimal(operands[0]);
    if (!decimal) {
      return refuse("not a wavelength: " + output::quoted(operands[0]) +
                    " (type it as at the prompt, e.g. 600 or 5.2E2)");
    }
    request_.plot.typed_wavelength = std::string(operands[0]);
    request_.plot.wavelength = decimal->value;
    return true;
  }

  bool refuse(const std::string& problem) {
    problem_ = problem;
    return false;
  }
  Refusal refusal() const { return {output::refusal_line(mode_name(mode_), problem_)}; }

  Mode mode_;
  // The arguments getopt may reorder, ending in a null pointer as argv does.
  std::vector<char*> arguments_;
  Request request_;
  std::set<int> given_;  // the single-valued options seen so far
  bool mesh_format_given_ = false;
  std::string problem_;
};

}  // namespace

std::string_view mode_name(Mode mode) {
  switch (mode) {
    case Mode::table:
      return "table";
    case Mode::plot:
      return "plot";
    case Mode::limits:
      return "limits";
    case Mode::inside:
      return "inside";
    case Mode::solid:
      return "solid";
    case Mode::cusps:
      return "cusps";
    case Mode::dialogue:
      break;
  }
  return "";
}

std::variant<Request, Refusal> parse_command_line(std::span<const char* const> argv) {
  Mode mode = Mode::dialogue;
  std::size_t first = 1;
  if (argv.size() > 1) {
    const std::string_view word = argv[1];
    if (word == "table") mode = Mode::table;
    if (word == "plot") mode = Mode::plot;
    if (word == "limits") mode = Mode::limits;
    if (word == "inside") mode = Mode::inside;
    if (word == "solid") mode = Mode::solid;
    if (word == "cusps") mode = Mode::cusps;
    if (mode != Mode::dialogue) first = 2;
  }
  // getopt wants the program's name in front; its own copy of the pointers, since it
  // reorders them.
  std::vector<char*> arguments{const_cast<char*>(argv.empty() ? "optcolour" : argv[0])};
  for (std::size_t i = first; i < argv.size(); ++i) arguments.push_back(const_cast<char*>(argv[i]));
  arguments.push_back(nullptr);
  return Parser(mode, std::move(arguments)).parse();
}

}  // namespace optcolour::cli
