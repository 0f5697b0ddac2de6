/*
 * Builds the rows of the mesh's vertex table in CSV or JSON Lines, one row per ring point and one
 * per pole, in the column order of column_names. A ring row takes its values from limit_values on
 * the boundary point and lists the point's bands through the BandListing. A pole row writes the
 * known black or white values directly and leaves missing the cells that have no meaning for it.
 */
#include "solid/vertex_rows.hpp"

#include <utility>
#include <vector>

#include "colour/hue_ray.hpp"
#include "colour/limit_values.hpp"

namespace optcolour::solid {
namespace {

// Both row writers must write these fifteen cells in this order: a ring row writes 2 + 10 numbers,
// then transitions, bands and basis, and a pole row writes the same count, with missing cells
// taking the place of values.
constexpr std::string_view column_names[] = {
    "luminance_factor", "hue_angle_deg", "x", "y", "X", "Y", "Z", "L", "a", "b", "C", "h", "transitions",
    "bands_nm", "basis",
};

void append_bands(const std::vector<colour::Band>& listed, output::RowWriter& row) {
  std::vector<std::pair<double, double>> bands;
  // Each band's ends become a (from, to) pair of doubles, and the list is written as the single
  // bands_nm cell.
  for (const colour::Band& band : listed) bands.emplace_back(stored_double(band.from), stored_double(band.to));
  row.ranges(bands);
}

}  // namespace

std::string vertex_header(output::RowFormat format) { return output::header_line(format, column_names); }

void append_ring_vertex(const colour::BandListing& listing, std::string_view basis, double luminance_factor,
                        double hue_angle_deg, const colour::LabHuePoint& point, output::RowFormat format,
                        std::string& line) {
  const colour::LimitValues values = colour::limit_values(listing.solid(), point.point);
  const colour::ListedBands listed = listing.listed(point.point.bands);
  output::RowWriter row(format, column_names, line);
  row.number(luminance_factor);
  row.number(hue_angle_deg);
  for (const double value :
       {values.x, values.y, values.X, values.Y, values.Z, values.L, values.a, values.b, values.C, values.h}) {
    row.number(value);
  }
  row.number(listed.transitions);
  append_bands(listed.bands, row);
  row.text(basis);
  row.end();
}

void append_pole(const colour::BandListing& listing, std::string_view basis, bool white, output::RowFormat format,
                 std::string& line) {
  const colour::ObjectColourSolid& solid = listing.solid();
  output::RowWriter row(format, column_names, line);
  row.number(white ? 100.0 : 0.0);
  row.missing();
  if (white) {
    const colour::ExtendedChromaticity xy = colour::chromaticity_of(solid.white());
    row.number(stored_double(xy.x));
    row.number(stored_double(xy.y));
    row.number(stored_double(solid.white().X));
    row.number(stored_double(solid.white().Y));
    row.number(stored_double(solid.white().Z));
  } else {
    // Black has no chromaticity, since x and y would divide by X + Y + Z = 0.
    row.missing();
    row.missing();
    for (int i = 0; i < 3; ++i) row.number(0.0);
  }
  row.number(white ? 100.0 : 0.0);
  // a*, b* and chroma are 0 on the grey axis, and the hue angle h is missing.
  for (int i = 0; i < 3; ++i) row.number(0.0);
  row.missing();
  // There are no transitions at either pole. White's one band spans first_nm to last_nm, and
  // black's band list is empty.
  row.number(0);
  append_bands(white ? std::vector<colour::Band>{{solid.first_nm(), solid.last_nm()}} : std::vector<colour::Band>{},
               row);
  row.text(basis);
  row.end();
}

}  // namespace optcolour::solid
