#include "cli/command_line.hpp"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/mode_operands.hpp"
#include "cli/mode_table.hpp"
#include "colour/limit_record.hpp"
#include "output/refusal.hpp"
#include "plot/ab_sections.hpp"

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
  ab_option,
  interpolation_option,
  hue_option,
  steps_option,
  volume_option,
};

// Every long option of the program; each mode takes those its row names.
constexpr option every_long_option[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"cie", no_argument, nullptr, cie_option},
    {"observer", required_argument, nullptr, observer_option},
    {"illuminant", required_argument, nullptr, illuminant_option},
    {"interpolation", required_argument, nullptr, interpolation_option},
    {"list-illuminants", no_argument, nullptr, list_option},
    {"results", required_argument, nullptr, results_option},
    {"format", required_argument, nullptr, format_option},
    {"points", required_argument, nullptr, points_option},
    {"limits", required_argument, nullptr, limits_option},
    {"ab", required_argument, nullptr, ab_option},
    {"hue", required_argument, nullptr, hue_option},
    {"steps", required_argument, nullptr, steps_option},
    {"volume", no_argument, nullptr, volume_option},
    {"size", required_argument, nullptr, size_option},
};

// The mode's long options as getopt_long takes them, ending in a null entry. Without a
// leading "+" in the short options getopt moves the operands behind the options, so
// options may come anywhere.
std::vector<option> long_options_of(const ModeRow& row) {
  std::vector<option> options;
  for (const std::string& word : long_option_words(row)) {
    const std::string_view name = std::string_view(word).substr(2);
    options.push_back(*std::find_if(std::begin(every_long_option), std::end(every_long_option),
                                    [name](const option& o) { return o.name == name; }));
  }
  options.push_back({nullptr, 0, nullptr, 0});
  return options;
}

class Parser {
 public:
  Parser(const ModeRow& row, std::vector<char*> arguments)
      : row_(row), options_(long_options_of(row)), arguments_(std::move(arguments)) {
    request_.mode = row.mode;
  }

  std::variant<Request, Refusal> parse() {
    // A bad argument is refused even beside --help, as a bad option is.
    if (!scan_options()) return refusal();
    const std::vector<std::string_view> operands(arguments_.begin() + optind, arguments_.end() - 1);
    if (const auto problem = row_.take_operands(request_, operands)) {
      refuse(*problem);
      return refusal();
    }
    // What integrates the spectrum computes on the CIE functions, the one basis that has it.
    if (row_.needs_spectrum(request_)) request_.cie = true;
    return request_;
  }

 private:
  bool scan_options() {
    // getopt keeps its place in globals; 0 starts it afresh, for every parse.
    optind = 0;
    opterr = 0;
    const int count = static_cast<int>(arguments_.size()) - 1;
    for (;;) {
      const int seen = getopt_long(count, arguments_.data(), row_.short_options, options_.data(), nullptr);
      if (seen == -1) return true;
      if (!take_option(seen)) return false;
    }
  }

  // One rule for an option given again: a list (--limits, --ab) adds up; one that holds a
  // single value is refused, since which of two values was meant cannot be known.
  static bool single_valued(int option_value) {
    switch (option_value) {
      case observer_option:
      case illuminant_option:
      case format_option:
      case interpolation_option:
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
    for (const option& o : options_) {
      if (o.name != nullptr && o.val == option_value) return "--" + std::string(o.name);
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
      case interpolation_option:
        return take_interpolation(optarg);
      case points_option:
        return take_points(optarg);
      case limits_option:
        return take_limit_list(optarg);
      case ab_option:
        return take_lightness_list(optarg);
      case hue_option:
        return take_hue(optarg);
      case steps_option:
        return take_steps(optarg);
      case volume_option:
        request_.solid.volume = true;
        return true;
      case size_option:
        return take_size(optarg);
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
    for (const option& o : options_) {
      if (o.name != nullptr && !name.empty() && std::string_view(o.name).starts_with(name)) return o.val;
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

  // How a lamp file is filled in between its points: Sprague where its points are 5 nm
  // or more apart at one step, straight lines otherwise, unless this says which.
  bool take_interpolation(std::string_view value) {
    if (value == "linear") {
      request_.interpolation = cie::Interpolation::linear;
    } else if (value == "sprague") {
      request_.interpolation = cie::Interpolation::sprague;
    } else {
      return refuse("unknown interpolation " + output::quoted(value) + ": linear or sprague");
    }
    return true;
  }

  // Only a mode whose row has a format takes --format, and the format is that mode's own.
  // Only a mode whose row takes a format takes --format, and the format is that mode's own.
  bool take_format(std::string_view value) {
    if (const auto problem = row_.take_format(request_, value)) return refuse(*problem);
    return true;
  }

  // A mesh may have more points to a ring than a locus, if it has fewer rings.
  bool take_points(std::string_view value) {
    const long most = row_.mode == Mode::solid ? solid::most_ring_points : colour::most_points;
    const auto points = whole_number(value, colour::fewest_points, most);
    if (!points) {
      return refuse("--points needs a whole number from " + std::to_string(colour::fewest_points) + " to " +
                    std::to_string(most) + ", not " + output::quoted(value));
    }
    request_.limits.points = *points;
    request_.solid.points = *points;
    request_.cusps.points = *points;
    return true;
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
    if (!steps) {
      return refuse("--steps needs a whole number from 1 to " + std::to_string(solid::most_steps) + ", not " +
                    output::quoted(value));
    }
    request_.solid.steps = *steps;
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


  // Given again, the lists add up.
  bool take_limit_list(std::string_view list) {
    for (std::size_t start = 0;;) {
      const std::size_t comma = list.find(',', start);
      const auto Y = luminance_factor(list.substr(start, comma - start));
      if (!Y) {
        return refuse("--limits needs luminance factors from " + std::string(colour::luminance_factor_range) +
                      ", separated by commas, not " + output::quoted(list));
      }
      request_.plot.limits.push_back(*Y);
      if (comma == std::string_view::npos) return true;
      start = comma + 1;
    }
  }
  // The lightnesses of the a*b* sections; given again, the lists add up.
  bool take_lightness_list(std::string_view list) {
    for (std::size_t start = 0;;) {
      const std::size_t comma = list.find(',', start);
      const std::string_view item = list.substr(start, comma - start);
      double lightness = 0;
      const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), lightness);
      if (error != std::errc() || end != item.data() + item.size() || !plot::section_is_found(lightness)) {
        return refuse("--ab needs lightnesses L* from 0.00001 to 99.99999, separated by commas, not " +
                      output::quoted(list));
      }
      request_.plot.lightnesses.push_back(lightness);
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

  bool refuse(const std::string& problem) {
    problem_ = problem;
    return false;
  }
  Refusal refusal() const { return {output::refusal_line(row_.name, problem_)}; }

  const ModeRow& row_;
  std::vector<option> options_;
  // The arguments getopt may reorder, ending in a null pointer as argv does.
  std::vector<char*> arguments_;
  Request request_;
  std::set<int> given_;  // the single-valued options seen so far
  std::string problem_;
};

}  // namespace

std::variant<Request, Refusal> parse_command_line(std::span<const char* const> argv) {
  // The first argument names the mode; any other is the dialogue's.
  const ModeRow* row = &row_of(Mode::dialogue);
  std::size_t first = 1;
  if (argv.size() > 1) {
    for (const ModeRow& named : mode_table()) {
      if (!named.name.empty() && named.name == argv[1]) {
        row = &named;
        first = 2;
      }
    }
  }
  // getopt wants the program's name in front; its own copy of the pointers, since it
  // reorders them.
  std::vector<char*> arguments{const_cast<char*>(argv.empty() ? "optcolour" : argv[0])};
  for (std::size_t i = first; i < argv.size(); ++i) arguments.push_back(const_cast<char*>(argv[i]));
  arguments.push_back(nullptr);
  return Parser(*row, std::move(arguments)).parse();
}

}  // namespace optcolour::cli
