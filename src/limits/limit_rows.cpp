#include "limits/limit_rows.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "colour/limit_values.hpp"

namespace optcolour::limits {
namespace {

constexpr std::string_view column_names[] = {
    "luminance_factor", "hue_angle_deg", "x", "y", "X", "Y", "Z", "L", "a", "b", "C", "h", "transitions",
    "bands_nm", "basis",
};

}  // namespace

std::string limits_header(output::RowFormat format) { return output::header_line(format, column_names); }

void append_limit_row(const colour::BandListing& listing, std::string_view basis, double luminance_factor,
                      double hue_angle_deg, const colour::LimitPoint& point, output::RowFormat format,
                      std::string& line) {
  const colour::LimitValues values = colour::limit_values(listing.solid(), point);
  const colour::ListedBands listed = listing.listed(point.bands);
  output::RowWriter row(format, column_names, line);
  row.number(luminance_factor);
  row.number(hue_angle_deg);
  for (const double value :
       {values.x, values.y, values.X, values.Y, values.Z, values.L, values.a, values.b, values.C, values.h}) {
    row.number(value);
  }
  row.number(listed.transitions);
  std::vector<std::pair<double, double>> bands;
  for (const colour::Band& band : listed.bands) bands.emplace_back(stored_double(band.from), stored_double(band.to));
  row.ranges(bands);
  row.text(basis);
  row.end();
}

}  // namespace optcolour::limits
