#include "lines/number_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace optcolour::lines {
namespace {

using Kind = NumberLines::Kind;

// The fields as text, a number shown as "=" and its value: {"=0.31", "a, b"}.
std::vector<std::string> shown_fields(const NumberLines& lines) {
  std::vector<std::string> shown;
  for (const Field& field : lines.fields()) {
    shown.push_back(field.number ? std::string("=").append(std::to_string(*field.number)) : field.text);
  }
  return shown;
}

// Each line read as the first values line after a header.
TEST(NumberLines, SplitsAValuesLineIntoItsFields) {
  const struct {
    const char* line;
    std::vector<std::string> fields;
  } cases[] = {
      {"0.31 0.33 50", {"=0.310000", "=0.330000", "=50.000000"}},
      {"0.31,0.33,50", {"=0.310000", "=0.330000", "=50.000000"}},
      {" 0.31 , 0.33 ,\t50 # grey\r", {"=0.310000", "=0.330000", "=50.000000"}},
      {"0.3,0.3,50,", {"=0.300000", "=0.300000", "=50.000000"}},
      {"a,,0.5", {"a", "", "=0.500000"}},
      {"\"s 1, left\",0.3", {"s 1, left", "=0.300000"}},
      {"\"say \"\"hi\"\"\" 2", {"say \"hi\"", "=2.000000"}},
      {"\"7\" 7", {"7", "=7.000000"}},  // a quoted number is text
      {"-2e-9 +1 nan inf 0x1 3O", {"=-0.000000", "+1", "nan", "inf", "0x1", "3O"}},
      {"\"#\" # comment", {"#"}},
  };
  for (const auto& c : cases) {
    NumberLines lines;
    ASSERT_EQ(lines.read("nm value"), Kind::header);
    ASSERT_EQ(lines.read(c.line), Kind::values) << c.line << ": " << lines.problem();
    EXPECT_EQ(shown_fields(lines), c.fields) << c.line;
  }
}

// The header is the first line with fields and no number; a first line that holds a
// number is values, however unreadable its other fields; a later line without numbers
// is values too, for the reader to refuse.
TEST(NumberLines, TheHeaderIsTheFirstLineWithoutANumber) {
  const struct {
    std::vector<const char*> lines;
    std::vector<Kind> kinds;
    std::vector<std::string> header;
  } cases[] = {
      {{"x,y,Y", "0.3 0.3 50", "x y Y"}, {Kind::header, Kind::values, Kind::values}, {"x", "y", "Y"}},
      {{"# comment", "", " \t", "name x", "a 1"}, {Kind::nothing, Kind::nothing, Kind::nothing, Kind::header, Kind::values},
       {"name", "x"}},
      {{"0.45 0.41 3O", "0.31 0.32 50"}, {Kind::values, Kind::values}, {}},
      {{"\xEF\xBB\xBFnm,S", "380,1"}, {Kind::header, Kind::values}, {"nm", "S"}},
      {{"\xEF\xBB\xBF" "380,1"}, {Kind::values}, {}},
      // A mark further on is no mark: it makes a field that is no number.
      {{"nm S", "\xEF\xBB\xBF" "380 1"}, {Kind::header, Kind::values}, {"nm", "S"}},
  };
  for (const auto& c : cases) {
    NumberLines lines;
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines.read(c.lines[i]), c.kinds[i]) << c.lines[i];
    EXPECT_EQ(lines.header(), c.header);
  }
  NumberLines lines;
  lines.read("nm S");
  lines.read("\xEF\xBB\xBF" "380 1");
  EXPECT_FALSE(lines.fields()[0].number);
}

TEST(NumberLines, RefusesADecimalCommaAndAnOpenQuote) {
  const struct {
    const char* line;
    const char* problem;
  } cases[] = {
      {"0,31 0,32 50", "a decimal comma: numbers are written with a decimal point (0.31), and a comma separates fields"},
      {"0,31\t0,32\t50", "a decimal comma: numbers are written with a decimal point (0.31), and a comma separates fields"},
      {"0,31;0,32;50", "a decimal comma: numbers are written with a decimal point (0.31), and a comma separates fields"},
      {"380 1,5", "a decimal comma: numbers are written with a decimal point (0.31), and a comma separates fields"},
      {"\"a, b 0.3", "a quote that is not closed"},
      {"\"a\"b 0.3", "a quoted field must end where the field ends"},
  };
  for (const auto& c : cases) {
    NumberLines lines;
    EXPECT_EQ(lines.read(c.line), Kind::problem) << c.line;
    EXPECT_EQ(lines.problem(), c.problem) << c.line;
  }
  // Commas between numbers of a comma-separated line separate them.
  NumberLines lines;
  EXPECT_EQ(lines.read("0,31,0,32,50"), Kind::values);
  EXPECT_EQ(lines.fields().size(), 5u);
}

}  // namespace
}  // namespace optcolour::lines
