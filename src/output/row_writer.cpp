/*
 * Appends one table row to a caller's string. Each cell method calls begin_cell, which writes the
 * comma and, in JSON Lines, the key picked from the column list by the running cell count, so
 * cells must come in column order, one per column. The constructor opens the JSON object that end
 * closes.
 */
#include "output/row_writer.hpp"

namespace optcolour::output {

std::string header_line(RowFormat format, std::span<const std::string_view> columns) {
  if (format == RowFormat::json_lines) return "";
  std::string line;
  for (const std::string_view name : columns) {
    if (!line.empty()) line += ',';
    line += name;
  }
  return line + '\n';
}

RowWriter::RowWriter(RowFormat format, std::span<const std::string_view> columns, std::string& line)
    : format_(format), columns_(columns), line_(line) {
  if (format_ == RowFormat::json_lines) line_ += '{';
}

void RowWriter::word(std::string_view text) {
  begin_cell();
  if (format_ == RowFormat::json_lines) {
    line_.append(1, '"').append(text).append(1, '"');
  } else {
    line_ += text;
  }
}

void RowWriter::boolean(bool value) {
  begin_cell();
  line_ += value ? "true" : "false";
}

void RowWriter::text(std::string_view text) {
  begin_cell();
  if (format_ == RowFormat::json_lines) {
    line_ += '"';
    for (const char c : text) append_json_character(c);
    line_ += '"';
  } else if (text.find_first_of(",\"\r\n") != std::string_view::npos) {
    line_ += '"';
    // Quotes inside are doubled: a"b becomes "a""b".
    for (const char c : text) line_.append(c == '"' ? 2 : 1, c);
    line_ += '"';
  } else {
    line_ += text;
  }
}

void RowWriter::ranges(std::span<const std::pair<double, double>> ranges) {
  begin_cell();
  const bool json = format_ == RowFormat::json_lines;
  const auto append_number = [this](double value) { numbers::append_shortest_text(line_, value); };
  if (json) line_ += '[';
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    // In CSV the pairs are kept apart by blanks, since a comma would start the next cell.
    if (i > 0) line_ += json ? ',' : ' ';
    if (json) line_ += '[';
    append_number(ranges[i].first);
    line_ += json ? ',' : '-';
    append_number(ranges[i].second);
    if (json) line_ += ']';
  }
  if (json) line_ += ']';
}

void RowWriter::missing() {
  begin_cell();
  // In CSV the comma from begin_cell alone leaves the cell empty.
  if (format_ == RowFormat::json_lines) line_ += "null";
}

void RowWriter::end() { line_ += format_ == RowFormat::json_lines ? "}\n" : "\n"; }

void RowWriter::append_json_character(char c) {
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

void RowWriter::begin_cell() {
  if (column_ > 0) line_ += ',';
  if (format_ == RowFormat::json_lines) line_.append(1, '"').append(columns_[column_]).append("\":");
  ++column_;
}

}  // namespace optcolour::output
