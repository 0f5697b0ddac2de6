// The table mode: its rows against the dialogue's records, the CSV and JSON shapes,
// the exact decimal grid and the ways it refuses or ends.
#include "table/table_mode.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classic/classic_basis.hpp"
#include "numbers/number_grammar.hpp"
#include "numbers/number_text.hpp"
#include "output/writer.hpp"
#include "program_run.hpp"
#include "regression_cases.hpp"
#include "text_fields.hpp"

namespace optcolour::table {
namespace {

using testing::split;

WavelengthGrid grid(const char* from, const char* to, const char* step) {
  auto made = WavelengthGrid::make(*numbers::typed_decimal(from), *numbers::typed_decimal(to),
                                   *numbers::typed_decimal(step), 380.0f);
  EXPECT_TRUE(std::holds_alternative<WavelengthGrid>(made)) << from << ": " << std::get<std::string>(made);
  return std::get<WavelengthGrid>(made);
}

// The table as written, read back from the file it went to.
std::string table_text(const WavelengthGrid& wavelengths, TableFormat format,
                        const colour::Basis& basis) {
  std::FILE* file = std::tmpfile();
  output::Writer out(fileno(file));
  EXPECT_EQ(write_table(wavelengths, format, basis, out), 0);
  std::rewind(file);
  std::string text;
  char bytes[4096];
  for (std::size_t count; (count = std::fread(bytes, 1, sizeof bytes, file)) > 0;) {
    text.append(bytes, count);
  }
  std::fclose(file);
  return text;
}

template <typename Number>
std::string shown(const std::string& cell) {
  Number value{};
  std::from_chars(cell.data(), cell.data() + cell.size(), value);
  const std::string text = numbers::number_text(value);
  return text.substr(text.find_first_not_of(' '));
}

// What stays of a typed text: the line input drops each character it refuses.
std::string kept_when_typed(const std::string& typed) {
  std::string kept;
  for (const char c : typed) {
    if (numbers::edit_text_value(kept + c, numbers::Precision::single)) kept += c;
  }
  return kept;
}

// The values of the first record of a results file, in their order: every number
// after an "=".
std::vector<std::string> record_values(const std::string& file) {
  std::vector<std::string> values;
  for (const std::string& line : split(file, '\n')) {
    if (line.starts_with("----")) break;
    for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
      std::size_t begin = line.find_first_not_of(' ', at + 1);
      const std::size_t end = line.find(' ', begin);
      values.push_back(line.substr(begin, end - begin));
    }
  }
  return values;
}

// The same values from a CSV row, formatted as the dialogue shows them. The end-pigment
// branch shows the l of the last pair (none yet: 0) and the input as lc, and the
// hue-equal wavelengths of the pigment the menu answer chose.
std::vector<std::string> dialogue_values(const std::vector<std::string>& cells, char menu_answer) {
  const bool pair = cells[1] == "pair";
  std::vector<std::string> values;
  values.push_back(pair ? shown<float>(cells[2]) : "0");
  values.push_back(shown<float>(pair ? cells[3] : cells[0]));
  for (const std::size_t pigment : {std::size_t{4}, std::size_t{13}}) {
    for (std::size_t value = 1; value <= 5; ++value) values.push_back(shown<float>(cells[pigment + value]));
  }
  const std::size_t chosen = pair || menu_answer == '1' ? 4 : menu_answer == '2' ? 13 : 0;
  if (chosen != 0) {
    values.push_back(shown<double>(cells[chosen + 7]));
    values.push_back(shown<double>(cells[chosen + 8]));
  }
  return values;
}

// Each shared case's first calculation, typed as a one-row table, gives the numbers
// that case's dialogue wrote to its results file.
TEST(TableRows, EqualTheDialoguesRecordsOfTheSharedCases) {
  const auto cases = testing::read_regression_cases(REGRESSION_CASES_JSON);
  ASSERT_EQ(cases.size(), 1000u);
  const classic::ClassicBasis basis;
  int differing = 0;
  for (const auto& c : cases) {
    const std::vector<std::string> fields = split(c.keys, '\r');
    const std::string typed = kept_when_typed(fields[0]);
    const std::string table = table_text(grid(typed.c_str(), typed.c_str(), "1"), TableFormat::csv, basis);
    const std::vector<std::string> rows = split(table, '\n');
    ASSERT_EQ(rows.size(), 3u) << typed;
    const char menu_answer = fields.size() > 1 && fields[1].size() == 1 ? fields[1][0] : '\0';
    const auto expected = record_values(c.file);
    const auto got = dialogue_values(split(rows[1], ','), menu_answer);
    if (got != expected && ++differing <= 5) {
      EXPECT_EQ(got, expected) << "typed " << typed << "\nrow " << rows[1];
    }
  }
  EXPECT_EQ(differing, 0);
}

// The table computes through the dialogue's basis, so beyond 770 nm, where nothing is
// reflected, every row holds the pigments of the 770-nm row; only input and lc differ.
// 3.4028236E38 is the largest wavelength a row can have: its value is the largest single.
TEST(TableRows, BeyondTheSpectrumHoldThePigmentsOf770) {
  const classic::ClassicBasis basis;
  const auto cells_of = [&](const char* typed) {
    const std::string table = table_text(grid(typed, typed, "1"), TableFormat::csv, basis);
    return split(split(table, '\n')[1], ',');
  };
  const std::vector<std::string> at_end = cells_of("770");
  ASSERT_EQ(at_end.size(), 23u);
  EXPECT_EQ(at_end[5], "83.44152");  // pigment1_X
  for (const char* typed : {"775", "800", "99999999", "3.4028236E38"}) {
    SCOPED_TRACE(typed);
    const std::vector<std::string> cells = cells_of(typed);
    ASSERT_EQ(cells.size(), at_end.size());
    EXPECT_EQ(cells[1], "pair");
    EXPECT_EQ(cells[2], "493.884");
    EXPECT_NE(cells[3], at_end[3]);
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 4, cells.end()),
              std::vector<std::string>(at_end.begin() + 4, at_end.end()));
  }
}

// The text of every row is the exact decimal FROM + k·STEP: no drift, no binary steps.
TEST(WavelengthGridRows, AreExactDecimals) {
  struct Case {
    const char* from;
    const char* to;
    const char* step;
    std::uint64_t rows;
    std::vector<std::string> first_texts;
    std::string last_text;
  };
  const Case cases[] = {
      {"380", "760", "1", 381, {"380", "381"}, "760"},
      {"380.1", "380.35", "0.1", 3, {"380.1", "380.2", "380.3"}, "380.3"},
      {"3.8E2", "3.81E2", "1e-1", 11, {"380", "380.1"}, "381"},
      {"380", "760", "0.001", 380001, {"380", "380.001", "380.002"}, "760"},
      {"600", "600", "5", 1, {"600"}, "600"},
  };
  for (const Case& c : cases) {
    const WavelengthGrid g = grid(c.from, c.to, c.step);
    ASSERT_EQ(g.size(), c.rows) << c.from;
    for (std::size_t k = 0; k < c.first_texts.size(); ++k) EXPECT_EQ(g.text(k), c.first_texts[k]);
    EXPECT_EQ(g.text(g.size() - 1), c.last_text) << c.from;
  }
  // 0.1 added 300,000 times in binary drifts; in decimal it does not.
  EXPECT_EQ(grid("380", "410000", "0.1").text(300000), "30380");
}

TEST(TableFormats, CsvAndJsonLinesHoldTheSameCellsWithEmptyForMissing) {
  const classic::ClassicBasis basis;
  const WavelengthGrid wavelengths = grid("490", "570", "10");
  const std::vector<std::string> csv = split(table_text(wavelengths, TableFormat::csv, basis), '\n');
  const std::vector<std::string> json = split(table_text(wavelengths, TableFormat::json_lines, basis), '\n');
  ASSERT_EQ(csv.size(), wavelengths.size() + 2);   // header, rows, nothing after the last LF
  ASSERT_EQ(json.size(), wavelengths.size() + 1);
  const std::vector<std::string> names = split(csv[0], ',');
  ASSERT_EQ(names.size(), 23u);
  EXPECT_EQ(names.back(), "basis");
  for (std::size_t row = 0; row < wavelengths.size(); ++row) {
    const std::vector<std::string> cells = split(csv[row + 1], ',');
    ASSERT_EQ(cells.size(), names.size()) << csv[row + 1];
    const std::string& object = json[row];
    ASSERT_TRUE(object.starts_with("{") && object.ends_with("}")) << object;
    for (std::size_t column = 0; column < names.size(); ++column) {
      const bool word = column == 1 || column == 4 || column == 13 || column == 22;
      const std::string value = cells[column].empty() ? "null" : word ? "\"" + cells[column] + "\"" : cells[column];
      EXPECT_NE(object.find("\"" + names[column] + "\":" + value), std::string::npos)
          << names[column] << " in " << object;
    }
  }
  // 500 and 510 nm lie in the end-pigment band: no pair, so no l and lc.
  EXPECT_EQ(split(csv[2], ',')[1], "end");
  EXPECT_EQ(split(csv[2], ',')[2], "");
  EXPECT_EQ(split(csv[1], ',')[1], "pair");
  EXPECT_EQ(split(csv[1], ',').back(), "classic");
}

// The basis cell names the basis; a name that CSV or JSON would break is quoted or escaped.
TEST(TableFormats, TheBasisCellIsQuotedWhereItMustBe) {
  const struct {
    const char* name;
    const char* csv_cell;
    const char* json_value;
  } cases[] = {
      {"CIE 1964 10\u00b0/D65", ",CIE 1964 10\u00b0/D65\n", "\"basis\":\"CIE 1964 10\u00b0/D65\"}"},
      {"CIE 1931 2\u00b0/file a,\"b\".csv", ",\"CIE 1931 2\u00b0/file a,\"\"b\"\".csv\"\n",
       "\"basis\":\"CIE 1931 2\u00b0/file a,\\\"b\\\".csv\"}"},
      {"file \\x\ty", ",file \\x\ty\n", "\"basis\":\"file \\\\x\\u0009y\"}"},
  };
  const classic::ClassicBasis basis;
  const auto calculation = basis.calculate(600.0f);
  ASSERT_TRUE(calculation.has_value());
  for (const auto& c : cases) {
    std::string csv;
    std::string json;
    append_table_row(*calculation, TableFormat::csv, c.name, csv);
    append_table_row(*calculation, TableFormat::json_lines, c.name, json);
    EXPECT_TRUE(csv.ends_with(c.csv_cell)) << csv;
    EXPECT_TRUE(json.ends_with(std::string(c.json_value) + "\n")) << json;
  }
}

TEST(TableCommand, RefusesBadArgumentsWithOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> refused = {
      {"table", "abc"},          {"table", "379"},           {"table", "600", "500"},
      {"table", "380", "760", "0"}, {"table", "380", "760", "-1"}, {"table", "380", "760", "0.00001"},
      {"table", "380", "1E7", "0.5"}, {"table", "--bogus"},       {"table", "--format", "xml"},
      {"table", "380", "760", "1", "2"}, {"table", "&H200"},
  };
  for (const auto& arguments : refused) {
    const auto run = testing::run_command(arguments);
    EXPECT_EQ(run.exit_status, 2) << arguments.back();
    EXPECT_EQ(run.output, "") << arguments.back();
    EXPECT_TRUE(run.errors.starts_with("optcolour table: ")) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  }
}

TEST(TableCommand, AGoneReaderEndsQuietlyAFullDeviceIsAnError) {
  const auto gone = testing::run_command({"table", "380", "760", "0.01"},
                                         testing::CommandOutput::pipe_without_reader);
  EXPECT_EQ(gone.exit_status, 0);
  EXPECT_EQ(gone.errors, "");
  const auto full = testing::run_command({"table"}, testing::CommandOutput::full_device);
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_NE(full.errors.find("No space left on device"), std::string::npos) << full.errors;
  const auto written = testing::run_command({"table", "600", "600"});
  EXPECT_EQ(written.exit_status, 0);
  EXPECT_EQ(std::count(written.output.begin(), written.output.end(), '\n'), 2);
}

}  // namespace
}  // namespace optcolour::table
