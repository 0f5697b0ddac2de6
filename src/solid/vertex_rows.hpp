#pragma once

#include <string>
#include <string_view>

#include "colour/lab_hue_search.hpp"
#include "colour/listed_bands.hpp"
#include "output/row_writer.hpp"

namespace optcolour::solid {

// The header line of the vertex table (CSV only), with its line end: the columns of
// `limits`, luminance_factor,hue_angle_deg,x,y,X,Y,Z,L,a,b,C,h,transitions,bands_nm,basis.
std::string vertex_header(output::RowFormat format);

// A ring vertex as a row: its ring's luminance factor, its CIELAB hue angle, and the
// point's values as `limits --hue lab` gives them.
void append_ring_vertex(const colour::BandListing& listing, std::string_view basis, double luminance_factor,
                        double hue_angle_deg, const colour::LabHuePoint& point, output::RowFormat format,
                        std::string& line);

// A pole as a row: black (no reflectance: X, Y, Z and L* 0, no chromaticity) or white
// (the whole spectrum: the basis's white, L* 100); neither has a hue.
void append_pole(const colour::BandListing& listing, std::string_view basis, bool white, output::RowFormat format,
                 std::string& line);

}  // namespace optcolour::solid
