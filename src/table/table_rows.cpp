#include "table/table_rows.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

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

// Appends the cells of one row, in column order, in the table's format.
class RowWriter {
 public:
  RowWriter(TableFormat format, std::string& line) : format_(format), line_(line) {
    if (format_ == TableFormat::json_lines) line_ += '{';
  }

  // A number in the shortest text that reads back to it; one that is not finite is
  // no value.
  template <typename Number>
  void number(Number value) {
    if (!std::isfinite(value)) return missing();
    begin_cell();
    char text[64];
    line_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
  }

  void word(std::string_view text) {
    begin_cell();
    if (format_ == TableFormat::json_lines) {
      line_.append(1, '"').append(text).append(1, '"');
    } else {
      line_ += text;
    }
  }

  // Any text: quoted in CSV where a comma, a quote or a line end would break the row,
  // escaped in JSON.
  void text(std::string_view text) {
    begin_cell();
    if (format_ == TableFormat::json_lines) {
      line_ += '"';
      for (const char c : text) append_json_character(c);
      line_ += '"';
    } else if (text.find_first_of(",\"\r\n") != std::string_view::npos) {
      line_ += '"';
      for (const char c : text) line_.append(c == '"' ? 2 : 1, c);
      line_ += '"';
    } else {
      line_ += text;
    }
  }

  void missing() {
    begin_cell();
    if (format_ == TableFormat::json_lines) line_ += "null";
  }

  void end() { line_ += format_ == TableFormat::json_lines ? "}\n" : "\n"; }

 private:
  void append_json_character(char c) {
    static constexpr char hex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      line_.append(1, '\\').append(1, c);
    } else if (byte < 0x20) {
      line_.append("\\u00").append(1, hex[byte >> 4]).append(1, hex[byte & 0xf]);
    } else {
      line_ += c;
    }
  }

  void begin_cell() {
    if (column_ > 0) line_ += ',';
    if (format_ == TableFormat::json_lines) line_.append(1, '"').append(column_names[column_]).append("\":");
    ++column_;
  }

  TableFormat format_;
  std::string& line_;
  std::size_t column_ = 0;
};

void write_pigment(RowWriter& row, std::string_view kind, const colour::Pigment& pigment) {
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

std::string table_header(TableFormat format) {
  if (format == TableFormat::json_lines) return "";
  std::string line;
  for (const std::string_view name : column_names) {
    if (!line.empty()) line += ',';
    line += name;
  }
  return line + '\n';
}

void append_table_row(const colour::Calculation& calculation, TableFormat format,
                      std::string_view basis, std::string& line) {
  const bool pair = calculation.branch == colour::Branch::pair;
  RowWriter row(format, line);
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
