#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "colour/basis.hpp"
#include "colour/limit_finder.hpp"
#include "colour/object_colour_solid.hpp"
#include "inside/colour_line.hpp"
#include "output/writer.hpp"

namespace optcolour::inside {

// What `optcolour inside [FILE]` asks for: the colours of a file, or of standard input.
struct InsideRequest {
  std::optional<std::string> file;
};

// Reads colours line by line and writes, for each, whether it can be an object colour as
// CSV `x,y,Y,inside,ratio,limit_x,limit_y,basis` (the basis as the table's column names
// it), row by row in constant memory. Returns the
// exit status: 0, also when the reader goes away; 1 when the output cannot be written;
// 2 for a file that cannot be read, a line that is not a colour (`FILE:LINE: …` on
// standard error, the rows before it written) or a basis without a spectrum.
int run_inside(const InsideRequest& request, const colour::Basis& basis);

// The same from a descriptor, named in messages as `name`, each row naming the basis.
int filter_colours(int input, std::string_view name, const colour::ObjectColourSolid& solid, std::string_view basis,
                   output::Writer& out);

// The header line and the row of one colour, with their line ends.
//   0.3,0.3,50,true,0.0…,0.6…,0.3…,CIE 1931 2°/E
std::string inside_header();
void append_inside_row(colour::LimitFinder& limits, const TypedColour& colour, std::string_view basis,
                       std::string& line);

}  // namespace optcolour::inside
