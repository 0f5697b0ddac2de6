#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace optcolour::lines {

// One field of a line: its text (a quoted field without its quotes, "" in it read as
// one ") and, for a field that is not quoted, the number it is, if it is a finite
// decimal number written whole ("0.31", "-2e-9"; not "+1", "nan", "0,31").
struct Field {
  std::string text;
  std::optional<double> number;
};

// The lines of a file of numbers, read one after the other. Fields are separated by a
// comma or by blanks and tabs (blanks and tabs around a comma belong to it); a field in
// double quotes may hold any of them; "#" outside quotes starts a comment; a CR before
// the line end is no part of the line; a UTF-8 byte-order mark before the first line is
// skipped. The first line that holds fields but no number is the header, which names
// the columns; a line of fields after it, or without it, holds values.
//   "\xEF\xBB\xBFnm,S"  -> header {"nm", "S"}
//   "380\t1.5 # peak"   -> values {380, 1.5}
//   "\"a, b\",0.3"      -> values {"a, b", 0.3}
//   "0,31 0,32 50"      -> problem: a decimal comma
class NumberLines {
 public:
  enum class Kind { nothing, header, values, problem };

  // What the next line is; its fields (or its problem) stay until the next call.
  Kind read(std::string_view line);

  const std::vector<Field>& fields() const { return fields_; }
  // The header's names, or none while there is no header.
  const std::vector<std::string>& header() const { return header_; }
  // Why the line cannot be read: an unclosed quote, or a decimal comma.
  const std::string& problem() const { return problem_; }

 private:
  bool split(std::string_view line);

  bool first_line_ = true;
  bool before_values_ = true;
  std::vector<Field> fields_;
  std::vector<std::string> header_;
  std::string problem_;
};

// The hint every reader gives for a line that has a decimal comma.
inline constexpr std::string_view decimal_comma_words =
    "a decimal comma: numbers are written with a decimal point (0.31), and a comma separates fields";

}  // namespace optcolour::lines
