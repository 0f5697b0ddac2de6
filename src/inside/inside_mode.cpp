/*
 * Runs the `inside` mode: it takes a file or standard input, reads it line by line through
 * LineReader, classifies each line with ColourLines, judges each colour against the solid's limits
 * and writes one row per colour through the Writer. InsideRows holds the column list, with the
 * passed columns first and then the program's, and formats the header and each row. It is created
 * only when the first line that is not blank has been read, since a header line may add passed
 * columns. A bad line ends the run after the rows before it are flushed, with its message on
 * standard error.
 */
#include "inside/inside_mode.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "colour/inside_judgement.hpp"
#include "inside/line_reader.hpp"
#include "output/refusal.hpp"
#include "output/standard_output.hpp"
#include "output/write_all.hpp"
#include "process/ending_signals.hpp"

namespace optcolour::inside {
namespace {

// A problem with the input, on standard error: "optcolour inside: colours.txt:3: …".
int input_problem(std::string_view where, std::string_view problem) {
  // The message reads "optcolour inside: WHERE: PROBLEM", and the status is the refusal status.
  output::write_all(STDERR_FILENO, "optcolour inside: " + std::string(where) + ": " + std::string(problem) + "\n");
  return output::refusal_status;
}

}  // namespace

std::span<const std::string_view> own_columns() { return colour::inside_columns; }

// Built with no basis and no passed columns, so the header holds the program's columns alone.
std::string inside_header() { return InsideRows(output::RowFormat::csv, "").header(); }

InsideRows::InsideRows(output::RowFormat format, std::string_view basis, std::span<const std::string> passed_names)
    : format_(format), basis_(basis), columns_(passed_names.begin(), passed_names.end()) {
  // The program's columns follow the passed ones, in the same order in which append writes the
  // cells.
  columns_.insert(columns_.end(), std::begin(colour::inside_columns), std::end(colour::inside_columns));
}

std::string InsideRows::header() const { return output::header_line(format_, columns_); }

void InsideRows::append(colour::LimitFinder& limits, const TypedColour& colour, std::span<const std::string> passed,
                        std::string& line) const {
  const colour::InsideJudgement judgement = colour::judge(limits, colour);
  output::RowWriter row(format_, columns_, line);
  for (const std::string& cell : passed) row.text(cell);
  row.number(colour.x);
  row.number(colour.y);
  row.number(colour.Y);
  row.boolean(judgement.inside);
  // A missing ratio or limit still takes its cells as missing values, so every row keeps the
  // header's column count.
  if (judgement.ratio) {
    row.number(*judgement.ratio);
  } else {
    row.missing();
  }
  if (judgement.limit) {
    row.number(stored_double(judgement.limit->x));
    row.number(stored_double(judgement.limit->y));
  } else {
    row.missing();
    row.missing();
  }
  row.text(basis_);
  row.end();
}

int filter_colours(int input, std::string_view name, const colour::ObjectColourSolid& solid, std::string_view basis,
                   output::RowFormat format, output::Writer& out) {
  // Whatever is written goes out before the program waits for more input.
  LineReader reader(input, [&out] { out.flush(); });
  ColourLines colours({std::begin(colour::inside_columns), std::end(colour::inside_columns)});
  // The header waits for the input's first line, which may name columns to pass.
  std::optional<InsideRows> rows;
  const auto start_rows = [&] {
    // rows is emplaced only once. passed_names() is read at that moment, so the call must come
    // after a header line has gone through colours.read.
    if (!rows) out.append((rows.emplace(format, basis, colours.passed_names())).header());
  };
  colour::LimitFinder limits(solid);
  std::string line;
  long number = 0;
  std::string_view text;
  const auto stop = [&](std::string_view where, std::string_view problem) {
    start_rows();
    out.flush();  // the rows before it stand
    return input_problem(where, problem);
  };
  // Asked to end by a signal, the rows end after the one under way; a wait for input
  // ends with the signal.
  for (LineReader::Status status;
       out.error() == 0 && process::received_ending_signal() == 0 &&
       (status = reader.next(text)) != LineReader::Status::end;) {
    // An interrupted wait counts as no line; the loop condition then checks whether the signal
    // asks the run to end.
    if (status == LineReader::Status::interrupted) continue;
    ++number;
    const auto where = [&] { return output::shown(name) + ":" + std::to_string(number); };
    // A failed read is reported against the input's name alone, with the text of the read's errno.
    if (status == LineReader::Status::failed) return stop(output::shown(name), std::strerror(reader.error()));
    if (status == LineReader::Status::too_long) {
      return stop(where(), "a line longer than " + std::to_string(LineReader::buffer_size) + " bytes");
    }
    const ColourLine read = colours.read(text);
    if (read.kind == ColourLine::Kind::nothing) continue;
    if (read.kind == ColourLine::Kind::other) return stop(where(), read.problem + ": " + output::quoted(text));
    // This comes before the columns check, so a header line fixes the passed columns before the
    // header is written; a first line that is a colour starts the rows with none passed.
    start_rows();
    if (read.kind == ColourLine::Kind::columns) continue;
    // A chromaticity that judgeable rejects ends the run with far_chromaticity_words rather than
    // producing a row.
    if (!colour::judgeable(read.colour.x, read.colour.y)) {
      return stop(where(), std::string(colour::far_chromaticity_words) + ": " + output::quoted(text));
    }
    // One string is reused for every row; clearing it gives append an empty line to fill.
    line.clear();
    rows->append(limits, read.colour, colours.passed_cells(), line);
    out.append(line);
  }
  // An input with no colours still gets the header.
  start_rows();
  return output::standard_output_status("inside", "the rows", out.flush());
}

int run_inside(const InsideRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis) {
  // A reader that takes nothing more would hold the last row back for ever: the same
  // signal again ends the rows at once.
  process::catch_ending_signals(process::RepeatedSignal::ends_at_once);
  output::Writer out(STDOUT_FILENO);
  if (!request.file) return filter_colours(STDIN_FILENO, "standard input", solid, basis, request.format, out);
  const int input = open(request.file->c_str(), O_RDONLY | O_CLOEXEC);
  // An input that cannot be opened is reported with the open's errno text, and nothing is written
  // to standard output.
  if (input < 0) return input_problem(output::shown(*request.file), std::strerror(errno));
  const int status = filter_colours(input, *request.file, solid, basis, request.format, out);
  // The descriptor is closed whatever status the filtering returned.
  close(input);
  return status;
}

}  // namespace optcolour::inside
