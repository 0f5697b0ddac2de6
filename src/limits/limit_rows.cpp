/*
 * Formats the rows of the limits table. limit_record derives every value reported for one point,
 * and RowWriter writes those values under colour::limit_columns, the same list the header is built
 * from.
 */
#include "limits/limit_rows.hpp"

#include <string_view>

#include "colour/limit_record.hpp"

namespace optcolour::limits {

std::string limits_header(output::RowFormat format) { return output::header_line(format, colour::limit_columns); }

void append_limit_row(const colour::BandListing& listing, std::string_view basis, double luminance_factor,
                      double hue_angle_deg, const colour::LimitPoint& point, output::RowFormat format,
                      std::string& line) {
  const colour::LimitRecord record = colour::limit_record(listing, luminance_factor, hue_angle_deg, point);
  output::RowWriter row(format, colour::limit_columns, line);
  // These twelve numbers, then transitions, bands and basis, must follow the order of
  // colour::limit_columns, or cells land under the wrong names.
  for (const double value : {record.luminance_factor, record.hue_angle_deg, record.x, record.y, record.X, record.Y,
                             record.Z, record.L, record.a, record.b, record.C, record.h}) {
    row.number(value);
  }
  row.number(record.transitions);
  row.ranges(record.bands_nm);
  row.text(basis);
  row.end();
}

}  // namespace optcolour::limits
