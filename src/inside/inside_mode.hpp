#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "colour/basis.hpp"
#include "colour/limit_finder.hpp"
#include "colour/object_colour_solid.hpp"
#include "inside/colour_line.hpp"
#include "output/row_writer.hpp"
#include "output/writer.hpp"

namespace optcolour::inside {

// What `optcolour inside [FILE] [--format csv|json]` asks for: the colours of a file, or
// of standard input, and the shape of the rows.
struct InsideRequest {
  std::optional<std::string> file;
  output::RowFormat format = output::RowFormat::csv;
};

// Reads colours line by line (colour_line.hpp) and writes, for each, whether it can be
// an object colour, as CSV or JSON Lines with the columns
// `x,y,Y,inside,ratio,limit_x,limit_y,basis` (the basis as the table's column names
// it) after the input's own columns that its header passes through, row by row in
// constant memory. Returns the exit status: 0, also when the reader goes away; 1 when
// the output cannot be written; 2 for a file that cannot be read or a line that is not
// a colour (`FILE:LINE: …` on standard error, the rows before it written).
int run_inside(const InsideRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis);

// The same from a descriptor, named in messages as `name`, each row naming the basis.
int filter_colours(int input, std::string_view name, const colour::ObjectColourSolid& solid, std::string_view basis,
                   output::RowFormat format, output::Writer& out);

// The rows of one output: the columns passed through (their names), then the program's.
//   InsideRows(csv, "CIE 1931 2°/E", {"name"}).header() -> "name,x,y,Y,inside,…,basis\n"
class InsideRows {
 public:
  InsideRows(output::RowFormat format, std::string_view basis, std::span<const std::string> passed_names = {});

  // The header line (none in JSON Lines), with its line end.
  std::string header() const;
  // The row of one colour, its passed cells first, with its line end.
  //   0.3,0.3,50,true,0.0…,0.6…,0.3…,CIE 1931 2°/E
  void append(colour::LimitFinder& limits, const TypedColour& colour, std::span<const std::string> passed,
              std::string& line) const;

 private:
  output::RowFormat format_;
  std::string_view basis_;
  std::vector<std::string_view> columns_;
};

// The program's own columns, which a header's column of the same name does not pass.
std::span<const std::string_view> own_columns();

// The CSV header of rows that pass nothing through.
std::string inside_header();

}  // namespace optcolour::inside
