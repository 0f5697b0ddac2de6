/*
 * Parses a comma-separated table whose first column holds wavelengths in 5-nm steps and whose
 * other columns are spectra that may start late and end early. The header row names the columns.
 * Each later row is split by cells_of and checked by number_of, and each value is appended to its
 * column, with first_nm and last_nm tracking where that column's values lie.
 */
#include "five_nm_csv.hpp"

#include <charconv>
#include <string_view>

namespace optcolour::tools {
namespace {

std::vector<std::string_view> cells_of(std::string_view line) {
  // Strips a trailing carriage return, so lines ending in CRLF split the same way.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string_view> cells;
  // "300,,0.0" gives "300", "" and "0.0". A line without a comma is one cell.
  for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos; line.remove_prefix(comma + 1)) {
    cells.push_back(line.substr(0, comma));
  }
  cells.push_back(line);
  return cells;
}

std::optional<double> number_of(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

constexpr int step_nm = 5;

}  // namespace

std::optional<FiveNmCsv> read_five_nm_csv(std::istream& csv) {
  std::string line;
  if (!std::getline(csv, line)) return std::nullopt;
  const std::vector<std::string_view> names = cells_of(line);
  if (names.size() < 2) return std::nullopt;
  FiveNmCsv table;
  for (std::size_t i = 1; i < names.size(); ++i) table.columns.push_back({std::string(names[i]), 0, 0, {}});
  std::vector<bool> ended(table.columns.size(), false);
  int previous_nm = 0;
  bool first_row = true;
  while (std::getline(csv, line)) {
    const std::vector<std::string_view> cells = cells_of(line);
    const auto nm = number_of(cells[0]);
    // cells[0] always exists, since cells_of pushes at least one cell. A fractional wavelength
    // such as 302.5 rejects the table.
    if (cells.size() != names.size() || !nm || *nm != static_cast<int>(*nm)) return std::nullopt;
    const int wavelength = static_cast<int>(*nm);
    if (!first_row && wavelength != previous_nm + step_nm) return std::nullopt;
    first_row = false;
    previous_nm = wavelength;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      FiveNmColumn& column = table.columns[i];
      if (cells[i + 1].empty()) {
        // An empty cell after values marks the column ended, and any later value then fails below.
        // An empty cell before the first value only delays the column's start.
        ended[i] = !column.values.empty();
        continue;
      }
      const auto value = number_of(cells[i + 1]);
      if (!value || ended[i]) return std::nullopt;
      if (column.values.empty()) column.first_nm = wavelength;
      column.last_nm = wavelength;
      column.values.push_back(*value);
    }
  }
  for (const FiveNmColumn& column : table.columns) {
    // One column with no value rejects the whole table.
    if (column.values.empty()) return std::nullopt;
  }
  return table;
}

}  // namespace optcolour::tools
