#pragma once

#include <span>
#include <string>

#include "colour/limit_point.hpp"
#include "colour/object_colour_solid.hpp"
#include "output/row_writer.hpp"

namespace optcolour::limits {

// The header line of the limits table (CSV only; JSON Lines has none), with its line end.
std::string limits_header(output::RowFormat format);

// Appends one point of the limit as a line of the table, with its line end: numbers in
// the shortest text that reads back to their double, L, a, b against the basis's white.
//   CSV:  50,0,0.6…,0.3…,…,2,"360-4… 5…-830"
void append_limit_row(const colour::ObjectColourSolid& solid, double luminance_factor, double hue_angle_deg,
                      const colour::LimitPoint& point, output::RowFormat format, std::string& line);

// The reflecting bands as the table writes them: each "from-to" in nm, joined by blanks.
//   {{440.448, 557.1}} -> "440.448-557.1"      {{360, 430}, {600, 830}} -> "360-430 600-830"
std::string bands_text(std::span<const colour::Band> bands);

}  // namespace optcolour::limits
