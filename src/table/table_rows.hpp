#pragma once

#include <string>
#include <string_view>

#include "colour/calculation.hpp"
#include "output/row_writer.hpp"

namespace optcolour::table {

using TableFormat = output::RowFormat;

// The header line of the table (CSV only; JSON Lines has none), with its line end.
std::string table_header(TableFormat format);

// Appends one calculation as a line of the table, with its line end. Numbers are the shortest
// text that reads back to the stored value; a value that does not exist (no
// compensative wavelength, an overflowing colour moment, no hue-equal wavelength) is
// an empty cell or null. The last cell names the basis the row was computed on.
//   CSV:  600,pair,489.996,600,middle,48.01398,79.12761,6.335388,0.3597173,…,classic
//   JSON: {"input_nm":600,"branch":"pair","l_nm":489.996,…,"basis":"CIE 1964 10°/D65"}
void append_table_row(const colour::Calculation& calculation, TableFormat format,
                      std::string_view basis, std::string& line);

}  // namespace optcolour::table
