#pragma once

#include <string>
#include <string_view>

#include "colour/limit_point.hpp"
#include "colour/listed_bands.hpp"
#include "colour/object_colour_solid.hpp"
#include "output/row_writer.hpp"

namespace optcolour::limits {

// The header line of the limits table (CSV only; JSON Lines has none), with its line end.
std::string limits_header(output::RowFormat format);

// Appends one point of the limit as a line of the table, with its line end: numbers in
// the shortest text that reads back to their double, L, a, b against the basis's white,
// X, Y, Z as the solver found them, the bands as the listing gives them, and the basis.
//   CSV:   50,0,0.6…,0.3…,…,2,360-4… 5…-830,CIE 1931 2°/C
//   JSON:  {…,"transitions":2,"bands_nm":[[360,4…],[5…,830]],"basis":"CIE 1931 2°/C"}
void append_limit_row(const colour::BandListing& listing, std::string_view basis, double luminance_factor,
                      double hue_angle_deg, const colour::LimitPoint& point, output::RowFormat format,
                      std::string& line);

}  // namespace optcolour::limits
