/*
 * Turns a calculation into one table row, as CSV or as one JSON object per line. cells_of flattens
 * the calculation into 22 optional cells in column_names order, and table_row joins them, adding
 * the names for JSON. table_header gives the CSV line of names and nothing for JSON. An absent
 * cell is empty in CSV and null in JSON.
 */
#include "app/table_rows.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace optcolour::app {
namespace {

template <typename Number>
std::optional<std::string> number(Number value) {
  // Infinite and NaN values become absent cells, so no row holds a bare inf or nan. to_chars
  // without a format gives the shortest text that reads back as the same value.
  if (!std::isfinite(value)) return std::nullopt;
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// pigment1 is the middle or short-end pigment, pigment2 the middle-gap or long-end one;
// each row names them.
constexpr std::string_view column_names[] = {
    "input_nm", "branch", "l_nm", "lc_nm",
    "pigment1", "pigment1_X", "pigment1_Y", "pigment1_Z", "pigment1_x", "pigment1_y",
    "pigment1_M", "pigment1_l1_nm", "pigment1_l2_nm",
    "pigment2", "pigment2_X", "pigment2_Y", "pigment2_Z", "pigment2_x", "pigment2_y",
    "pigment2_M", "pigment2_l1_nm", "pigment2_l2_nm",
};

void add_pigment(std::vector<std::optional<std::string>>& cells, std::string_view kind,
                 const colour::Pigment& pigment) {
  cells.push_back(std::string(kind));
  cells.push_back(number(pigment.tristimulus.X));
  cells.push_back(number(pigment.tristimulus.Y));
  cells.push_back(number(pigment.tristimulus.Z));
  cells.push_back(number(pigment.chromaticity.x));
  cells.push_back(number(pigment.chromaticity.y));
  // A pigment without a colour moment leaves its M cell absent.
  cells.push_back(pigment.colour_moment ? number(*pigment.colour_moment) : std::nullopt);
  cells.push_back(number(pigment.hue_equal.l1));
  cells.push_back(number(pigment.hue_equal.l2));
}

// The words among the cells (branch, pigment1, pigment2), which JSON quotes.
bool is_word_column(std::size_t column) { return column == 1 || column == 4 || column == 13; }

std::vector<std::optional<std::string>> cells_of(const colour::Calculation& calculation) {
  const bool pair = calculation.branch == colour::Branch::pair;
  std::vector<std::optional<std::string>> cells;
  cells.push_back(number(calculation.input));
  cells.push_back(std::string(pair ? "pair" : "end"));
  // Only the pair branch has l and lc; an end-branch row leaves both absent.
  cells.push_back(pair ? number(calculation.l) : std::nullopt);
  cells.push_back(pair ? number(calculation.lc) : std::nullopt);
  add_pigment(cells, pair ? "middle" : "short_end", calculation.first);
  add_pigment(cells, pair ? "middle_gap" : "long_end", calculation.second);
  return cells;
}

}  // namespace

std::string table_header(TableFormat format) {
  // Each JSON line names its own fields, so there is no header line.
  if (format == TableFormat::json_lines) return "";
  std::string line;
  for (const std::string_view name : column_names) {
    if (!line.empty()) line += ',';
    line += name;
  }
  return line + '\n';
}

std::string table_row(const colour::Calculation& calculation, TableFormat format) {
  const auto cells = cells_of(calculation);
  std::string line;
  if (format == TableFormat::csv) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (column > 0) line += ',';
      if (cells[column]) line += *cells[column];
    }
    return line + '\n';
  }
  line = "{";
  for (std::size_t column = 0; column < cells.size(); ++column) {
    if (column > 0) line += ',';
    line += '"';
    // Names are looked up by cell position, so cells_of must push cells in exactly the
    // column_names order.
    line += column_names[column];
    line += "\":";
    if (!cells[column]) {
      line += "null";
    } else if (is_word_column(column)) {
      // Word cells are pushed only from the fixed words in cells_of, so they are quoted without
      // escaping.
      line += '"' + *cells[column] + '"';
    } else {
      line += *cells[column];
    }
  }
  return line + "}\n";
}

}  // namespace optcolour::app
