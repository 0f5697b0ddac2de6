#include "limits/limit_rows.hpp"

#include <charconv>
#include <string_view>

#include "colour/cielab.hpp"
#include "colour/hue_ray.hpp"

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
  const colour::ExtendedChromaticity xy = colour::chromaticity_of(point.colour);
  const colour::Cielab lab = colour::cielab(point.colour, solid.white());
  output::RowWriter row(format, column_names, line);
  row.number(luminance_factor);
  row.number(hue_angle_deg);
  row.number(stored_double(xy.x));
  row.number(stored_double(xy.y));
  row.number(stored_double(point.colour.X));
  row.number(stored_double(point.colour.Y));
  row.number(stored_double(point.colour.Z));
  row.number(stored_double(lab.L));
  row.number(stored_double(lab.a));
  row.number(stored_double(lab.b));
  row.number(point.transitions);
  row.text(bands_text(point.bands));
  row.end();
}

}  // namespace optcolour::limits
