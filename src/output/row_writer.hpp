#pragma once

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "numbers/shortest_text.hpp"

namespace optcolour::output {

// The two shapes of a table the modes write: CSV with a header line, or JSON Lines, one
// object a row with the column names as keys.
enum class RowFormat { csv, json_lines };

// The header line of a table (CSV only; JSON Lines has none), with its line end.
//   {"a", "b"} -> "a,b\n"
std::string header_line(RowFormat format, std::span<const std::string_view> columns);

// Appends the cells of one row, in column order, in the table's format:
//   RowWriter row(RowFormat::json_lines, columns, line);
//   row.number(600.5f); row.word("pair"); row.missing(); row.end();
//     -> {"input_nm":600.5,"branch":"pair","l_nm":null}\n
class RowWriter {
 public:
  RowWriter(RowFormat format, std::span<const std::string_view> columns, std::string& line);

  // A number in the shortest text that reads back to it; one that is not finite is no
  // value.
  template <typename Number>
  void number(Number value) {
    if (!std::isfinite(value)) return missing();
    begin_cell();
    numbers::append_shortest_text(line_, value);
  }

  // A word of letters, digits and underscores, or true and false: quoted in JSON only
  // where it is a string.
  void word(std::string_view text);
  void boolean(bool value);

  // Any text: quoted in CSV where a comma, a quote or a line end would break the row,
  // escaped in JSON.
  void text(std::string_view text);

  // Ranges of numbers, each from-to: in CSV "360-440.5 557.1-830" (blanks between), in
  // JSON a list of pairs, [[360,440.5],[557.1,830]].
  void ranges(std::span<const std::pair<double, double>> ranges);

  // No value: an empty cell, or null.
  void missing();

  void end();

 private:
  void append_json_character(char c);
  void begin_cell();

  RowFormat format_;
  std::span<const std::string_view> columns_;
  std::string& line_;
  std::size_t column_ = 0;
};

}  // namespace optcolour::output
