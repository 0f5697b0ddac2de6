#include "limits/limit_rows.hpp"

#include <charconv>
#include <string_view>

#include "colour/limit_values.hpp"

namespace optcolour::limits {
namespace {

constexpr std::string_view column_names[] = {
    "luminance_factor", "hue_angle_deg", "x", "y", "X", "Y", "Z", "L", "a", "b", "transitions", "bands_nm",
};

void append_number(std::string& text, double value) {
  char digits[32];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

std::string limits_header(output::RowFormat format) { return output::header_line(format, column_names); }

std::string bands_text(std::span<const colour::Band> bands) {
  std::string text;
  for (const colour::Band& band : bands) {
    if (!text.empty()) text += ' ';
    append_number(text, stored_double(band.from));
    text += '-';
    append_number(text, stored_double(band.to));
  }
  return text;
}

void append_limit_row(const colour::ObjectColourSolid& solid, double luminance_factor, double hue_angle_deg,
                      const colour::LimitPoint& point, output::RowFormat format, std::string& line) {
  const colour::LimitValues values = colour::limit_values(solid, point);
  output::RowWriter row(format, column_names, line);
  row.number(luminance_factor);
  row.number(hue_angle_deg);
  for (const double value : {values.x, values.y, values.X, values.Y, values.Z, values.L, values.a, values.b}) {
    row.number(value);
  }
  row.number(point.transitions);
  row.text(bands_text(point.bands));
  row.end();
}

}  // namespace optcolour::limits
