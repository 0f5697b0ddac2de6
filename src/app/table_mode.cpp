/*
 * Runs the table command without the terminal. request_of reads the arguments into three bounds, a
 * format and a basis choice, and WavelengthGrid::make turns the bounds into a grid. write_table
 * then calculates each wavelength of the grid and writes one row per wavelength to standard
 * output, after the header. Argument problems come back as text and end in refuse with status 2.
 * Output failures end in output_failure. A wavelength that cannot be calculated stops the table
 * part-way, also with status 2.
 */
#include "app/table_mode.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/calculator.hpp"
#include "console/number_grammar.hpp"

namespace optcolour::app {
namespace {

// Where each basis's data begin.
constexpr float classic_shortest_wavelength = 380.0f;
constexpr float cie_shortest_wavelength = 360.0f;
// Bounds left out fall back on these texts by position, so one argument sets FROM and keeps TO 760
// and STEP 1.
constexpr const char* default_bounds[] = {"380", "760", "1"};
constexpr const char* bound_names[] = {"FROM", "TO", "STEP"};

struct TableRequest {
  TypedDecimal bounds[3];
  TableFormat format = TableFormat::csv;
  bool cie = false;
};

// Every refusal prints one line on standard error and gives exit status 2.
int refuse(const std::string& problem) {
  std::fprintf(stderr, "optcolour table: %s (see optcolour --help)\n", problem.c_str());
  return 2;
}

std::variant<TableRequest, std::string> request_of(int argc, const char* const* argv) {
  TableRequest request;
  std::vector<std::string_view> positional;
  // Starts after argv[0] and the command word. Options may stand anywhere among the bounds, and a
  // later --format replaces an earlier one.
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--format" || argument.starts_with("--format=")) {
      std::string_view value;
      if (argument == "--format") {
        // The value is the next argument, so a --format at the very end is refused.
        if (++i >= argc) return std::string("--format needs csv or json");
        value = argv[i];
      } else {
        value = argument.substr(std::strlen("--format="));
      }
      if (value == "csv") {
        request.format = TableFormat::csv;
      } else if (value == "json") {
        request.format = TableFormat::json_lines;
      } else {
        return "unknown format '" + std::string(value) + "': csv or json";
      }
    } else if (argument == "--cie") {
      request.cie = true;
    } else if (argument.starts_with("--")) {
      return "unknown option '" + std::string(argument) + "'";
    } else {
      positional.push_back(argument);
    }
  }
  // The message names only the fourth positional argument, however many extra there are.
  if (positional.size() > 3) return "too many arguments: '" + std::string(positional[3]) + "'";
  for (std::size_t b = 0; b < 3; ++b) {
    // Typed and default bounds pass the same typed_decimal check, so a bad default would be
    // refused like a typed one.
    const std::string_view text = b < positional.size() ? positional[b] : default_bounds[b];
    const auto decimal = typed_decimal(text);
    if (!decimal) {
      return std::string(bound_names[b]) + " '" + std::string(text) +
             "' is not a number as the calculator takes it (decimal, optional exponent)";
    }
    request.bounds[b] = *decimal;
  }
  return request;
}

// False when the text cannot be written (errno says why).
bool write_text(const std::string& text, std::FILE* out) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

int output_failure() {
  // With SIGPIPE ignored, a reader that has closed shows up here as EPIPE, which counts as
  // success.
  if (errno == EPIPE) return 0;  // the reader has all it wanted
  std::fprintf(stderr, "optcolour table: cannot write the table: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace

int write_table(const WavelengthGrid& wavelengths, TableFormat format, const Calculator& calculate,
                std::FILE* out) {
  if (!write_text(table_header(format), out)) return output_failure();
  std::string line;
  for (std::uint64_t k = 0; k < wavelengths.size(); ++k) {
    const std::string text = wavelengths.text(k);
    // The grid's text for wavelength k is parsed as the prompt parses single-precision input, so
    // the row matches what typing that text would give.
    const auto typed = console::edit_text_value(text, console::Precision::single);
    const auto calculation = typed ? calculate(static_cast<float>(*typed)) : std::nullopt;
    // A failed parse and a calculation with no result are both refused, and the rows already
    // written stay on the output.
    if (!calculation) return refuse("the wavelength " + text + " cannot be calculated");
    // One string is reused for every row; append_table_row adds to it, so it must be emptied
    // first.
    line.clear();
    append_table_row(*calculation, format, line);
    if (!write_text(line, out)) return output_failure();
  }
  // Rows can still sit in the stdio buffer, so a failure of the last writes may only show at this
  // flush.
  if (std::fflush(out) != 0) return output_failure();
  return 0;
}

int run_table(int argc, const char* const* argv) {
  const auto request = request_of(argc, argv);
  if (const auto* problem = std::get_if<std::string>(&request)) return refuse(*problem);
  const TableRequest& table = std::get<TableRequest>(request);
  const auto grid = WavelengthGrid::make(
      table.bounds[0], table.bounds[1], table.bounds[2],
      table.cie ? cie_shortest_wavelength : classic_shortest_wavelength);
  if (const auto* problem = std::get_if<std::string>(&grid)) return refuse(*problem);

  // A reader that goes away is an end like any other, not a signal that kills.
  std::signal(SIGPIPE, SIG_IGN);
  // A 64 KiB fully buffered stdout. The buffer is static because it must outlive this function
  // while stdout still uses it.
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  // The calculator picked by --cie must belong to the same basis as the shortest wavelength given
  // to the grid above.
  return write_table(std::get<WavelengthGrid>(grid), table.format,
                     table.cie ? cie_calculator() : classic_calculator(), stdout);
}

}  // namespace optcolour::app
