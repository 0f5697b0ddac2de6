/*
 * Splits each line into fields and classifies it. read strips a byte-order mark from the first
 * line only, and split handles quotes, separators, comments and the decimal-comma check. Only the
 * first line with fields can be a header, and only if none of its fields is a number; every later
 * line with fields is values, whatever it holds.
 */
#include "lines/number_lines.hpp"

#include <charconv>
#include <cmath>

namespace optcolour::lines {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::optional<double> number_of(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A partly read field such as "1x" fails the end check, an out-of-range value fails the error
  // check, and "inf" or "nan" fail the finiteness check.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

NumberLines::Kind NumberLines::read(std::string_view line) {
  if (first_line_) {
    first_line_ = false;
    if (line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
  }
  if (!split(line)) return Kind::problem;
  if (fields_.empty()) return Kind::nothing;
  // before_values_ is cleared by the first line with fields, header or not, so a later line
  // without numbers is still values.
  if (!before_values_) return Kind::values;
  before_values_ = false;
  for (const Field& field : fields_) {
    if (field.number) return Kind::values;
  }
  header_.clear();
  for (const Field& field : fields_) header_.push_back(field.text);
  return Kind::header;
}

bool NumberLines::split(std::string_view line) {
  fields_.clear();
  problem_.clear();
  // A comma between digits is a decimal comma where the fields are otherwise separated
  // by blanks or a semicolon: "0,31 0,32 50", "0,31;0,32;50". Between fields of a
  // comma-separated line it separates them: "0.31,0.32,50".
  bool digit_comma = false;
  bool blank_separated = false;
  bool semicolon = false;
  std::size_t at = 0;
  const auto skip_blanks = [&] {
    while (at < line.size() && is_blank(line[at])) ++at;
  };
  const auto at_end = [&] { return at == line.size() || line[at] == '#'; };
  skip_blanks();
  while (!at_end()) {
    Field field;
    if (line[at] == '"') {
      // Inside quotes a doubled quote is one quote character, and a line that ends before the
      // closing quote is refused.
      for (++at;; ++at) {
        if (at == line.size()) {
          problem_ = "a quote that is not closed";
          return false;
        }
        if (line[at] == '"') {
          if (at + 1 < line.size() && line[at + 1] == '"') {
            field.text += '"';
            ++at;
            continue;
          }
          ++at;
          break;
        }
        field.text += line[at];
      }
    } else {
      const std::size_t start = at;
      // An unquoted field ends at a blank, a comma or "#"; a semicolon stays inside the field and
      // only marks the line's style for the check below.
      while (at < line.size() && !is_blank(line[at]) && line[at] != ',' && line[at] != '#') {
        semicolon = semicolon || line[at] == ';';
        ++at;
      }
      field.text = line.substr(start, at - start);
      field.number = number_of(field.text);
    }
    const std::size_t field_end = at;
    fields_.push_back(std::move(field));
    skip_blanks();
    if (at < line.size() && line[at] == ',') {
      // at == field_end means no blank stands before the comma; with a digit on each side, as in
      // "0,31", it may be a decimal comma.
      if (at == field_end && at > 0 && is_digit(line[at - 1]) && at + 1 < line.size() && is_digit(line[at + 1])) {
        digit_comma = true;
      }
      ++at;
      skip_blanks();
    } else if (!at_end()) {
      // Text that follows a field with no blank or comma between can only come after a closing
      // quote, as in "a"b.
      if (at == field_end) {
        problem_ = "a quoted field must end where the field ends";
        return false;
      }
      blank_separated = true;
    }
  }
  // A comma between digits is refused only when the line also uses blanks or semicolons, so the
  // plain CSV line "1,2,3" passes.
  if (digit_comma && (blank_separated || semicolon)) {
    problem_ = decimal_comma_words;
    return false;
  }
  // Empty fields at the end are no columns: "0.3,0.3,50," has three.
  while (!fields_.empty() && fields_.back().text.empty()) fields_.pop_back();
  return true;
}

}  // namespace optcolour::lines
