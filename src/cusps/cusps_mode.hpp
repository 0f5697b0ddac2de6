#pragma once

#include <string_view>

#include "colour/basis.hpp"
#include "output/row_writer.hpp"
#include "output/writer.hpp"

namespace optcolour::cusps {

// What `optcolour cusps [--points M] [--format csv|json]` asks for: M CIELAB hue angles
// 0, 360/M, … (3 to 1,000,000).
struct CuspsRequest {
  long points = 360;
  output::RowFormat format = output::RowFormat::csv;
};

// The cusps as a table on standard output: hue_angle_deg,L,C,a,b,x,y,Y,transitions,
// bands_nm,basis. Returns the exit status: 0, also when the reader goes away; 1 when the
// output cannot be written.
int run_cusps(const CuspsRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis);

// Writes the table through the writer; returns the exit status, having said why it is
// not 0.
int write_cusps(const CuspsRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis,
                output::Writer& out);

}  // namespace optcolour::cusps
