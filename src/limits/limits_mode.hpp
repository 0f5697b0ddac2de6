#pragma once

#include <string_view>
#include <vector>

#include "colour/basis.hpp"
#include "output/row_writer.hpp"
#include "output/writer.hpp"

namespace optcolour::limits {

// Where the hue angles of the limits' points are measured: around the white point in
// x, y (counter-clockwise from +x), or as the CIELAB hue h_ab (from +a* towards +b*).
enum class HueSpace { xy, lab };

// What `optcolour limits Y [Y…] [--points N] [--hue xy|lab] [--format csv|json]` asks
// for: luminance factors in (0, 100), each with N points (3 to 1,000,000) at the hue
// angles 0, 360/N, …
struct LimitsRequest {
  std::vector<double> luminance_factors;
  long points = 360;
  output::RowFormat format = output::RowFormat::csv;
  HueSpace hue = HueSpace::xy;
};

// The MacAdam limit of each luminance factor of the solid as a table on standard output,
// point by point, each row naming the basis as the table's basis column does. Returns
// the exit status: 0, also when the reader goes away; 1 when the output cannot be
// written.
int run_limits(const LimitsRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis);

// Writes the table through the writer, each row naming the basis as the table's basis
// column does; returns the exit status, having said why it is not 0.
int write_limits(const LimitsRequest& request, const colour::ObjectColourSolid& solid, std::string_view basis,
                 output::Writer& out);

}  // namespace optcolour::limits
