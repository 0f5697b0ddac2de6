#pragma once

#include <optional>

#include "colour/basis.hpp"
#include "numbers/typed_decimal.hpp"
#include "output/writer.hpp"
#include "table/table_rows.hpp"
#include "table/wavelength_grid.hpp"

namespace optcolour::table {

// What `optcolour table [FROM [TO [STEP]]] [--format csv|json]` asks for; a bound not
// given is the basis's (its band edges' outer ends, step 1).
struct TableRequest {
  std::optional<numbers::TypedDecimal> from;
  std::optional<numbers::TypedDecimal> to;
  std::optional<numbers::TypedDecimal> step;
  TableFormat format = TableFormat::csv;
};

// The calculation of every wavelength of the grid on the basis, as a table on standard
// output, row by row. Touches neither the results file nor the terminal. Returns the
// exit status: 0, also when the reader of the output goes away; 1 when the output
// cannot be written; 2 for a grid the basis cannot compute, with one line on standard
// error.
int run_table(const TableRequest& request, const colour::Basis& basis);

// Writes the table of the grid's wavelengths, as standard output, through the writer:
// each row is what typing the wavelength's text at the prompt gives. Returns the exit
// status, having told on standard error why it is not 0.
int write_table(const WavelengthGrid& wavelengths, TableFormat format, const colour::Basis& basis,
                output::Writer& out);

}  // namespace optcolour::table
