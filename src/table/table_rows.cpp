#include "table/table_rows.hpp"

#include <string_view>

#include "output/row_writer.hpp"

namespace optcolour::table {
namespace {

// pigment1 is the middle or short-end pigment, pigment2 the middle-gap or long-end one;
// each row names them.
constexpr std::string_view column_names[] = {
    "input_nm", "branch", "l_nm", "lc_nm",
    "pigment1", "pigment1_X", "pigment1_Y", "pigment1_Z", "pigment1_x", "pigment1_y",
    "pigment1_M", "pigment1_l1_nm", "pigment1_l2_nm",
    "pigment2", "pigment2_X", "pigment2_Y", "pigment2_Z", "pigment2_x", "pigment2_y",
    "pigment2_M", "pigment2_l1_nm", "pigment2_l2_nm", "basis",
};

void write_pigment(output::RowWriter& row, std::string_view kind, const colour::Pigment& pigment) {
  row.word(kind);
  row.number(pigment.tristimulus.X);
  row.number(pigment.tristimulus.Y);
  row.number(pigment.tristimulus.Z);
  row.number(pigment.chromaticity.x);
  row.number(pigment.chromaticity.y);
  if (pigment.colour_moment) {
    row.number(*pigment.colour_moment);
  } else {
    row.missing();
  }
  row.number(pigment.hue_equal.l1);
  row.number(pigment.hue_equal.l2);
}

}  // namespace

std::string table_header(TableFormat format) { return output::header_line(format, column_names); }

void append_table_row(const colour::Calculation& calculation, TableFormat format,
                      std::string_view basis, std::string& line) {
  const bool pair = calculation.branch == colour::Branch::pair;
  output::RowWriter row(format, column_names, line);
  row.number(calculation.input);
  row.word(pair ? "pair" : "end");
  if (pair) {
    row.number(calculation.l);
    row.number(calculation.lc);
  } else {
    row.missing();
    row.missing();
  }
  write_pigment(row, pair ? "middle" : "short_end", calculation.first);
  write_pigment(row, pair ? "middle_gap" : "long_end", calculation.second);
  row.text(basis);
  row.end();
}

}  // namespace optcolour::table
