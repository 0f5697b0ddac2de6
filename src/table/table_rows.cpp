/*
 * Writes one calculation as a CSV or JSON Lines row in the order of colour::calculation_columns:
 * the input wavelength, the branch word, the pair's l and lc, two pigments of nine cells each, and
 * the basis. The branch decides both whether l and lc hold numbers and which words label the two
 * pigments.
 */
#include "table/table_rows.hpp"

#include <string_view>

#include "colour/calculation_columns.hpp"
#include "output/row_writer.hpp"

namespace optcolour::table {
namespace {

void write_pigment(output::RowWriter& row, std::string_view kind, const colour::Pigment& pigment) {
  row.word(kind);
  row.number(pigment.tristimulus.X);
  row.number(pigment.tristimulus.Y);
  row.number(pigment.tristimulus.Z);
  row.number(pigment.chromaticity.x);
  row.number(pigment.chromaticity.y);
  // A missing colour moment still takes its cell, so every row keeps the same column count.
  if (pigment.colour_moment) {
    row.number(*pigment.colour_moment);
  } else {
    row.missing();
  }
  row.number(pigment.hue_equal.l1);
  row.number(pigment.hue_equal.l2);
}

}  // namespace

std::string table_header(TableFormat format) { return output::header_line(format, colour::calculation_columns); }

void append_table_row(const colour::Calculation& calculation, TableFormat format,
                      std::string_view basis, std::string& line) {
  const bool pair = calculation.branch == colour::Branch::pair;
  output::RowWriter row(format, colour::calculation_columns, line);
  row.number(calculation.input);
  row.word(pair ? colour::pair_branch_word : colour::end_branch_word);
  // Only the pair branch has l and lc; an end-branch row leaves both cells empty.
  if (pair) {
    row.number(calculation.l);
    row.number(calculation.lc);
  } else {
    row.missing();
    row.missing();
  }
  write_pigment(row, pair ? colour::middle_word : colour::short_end_word, calculation.first);
  write_pigment(row, pair ? colour::middle_gap_word : colour::long_end_word, calculation.second);
  row.text(basis);
  row.end();
}

}  // namespace optcolour::table
