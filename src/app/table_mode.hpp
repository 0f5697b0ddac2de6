#pragma once

#include <cstdio>

#include "app/session.hpp"
#include "app/table_rows.hpp"
#include "app/wavelength_grid.hpp"

namespace optcolour::app {

// `optcolour table [FROM [TO [STEP]]] [--format csv|json] [--cie]`: the calculation of
// every wavelength of the grid, on the classic data or (--cie) on the CIE 1931
// functions, as a table on standard output, row by row. Touches neither
// the results file nor the terminal. Returns the exit status: 0, also when the reader
// of the output goes away; 1 when the output cannot be written; 2 for bad arguments,
// with one line on standard error.
int run_table(int argc, const char* const* argv);

// Writes the table of the grid's wavelengths to the stream: each row is what typing
// the wavelength's text at the prompt gives. Returns the exit status.
int write_table(const WavelengthGrid& wavelengths, TableFormat format, const Calculator& calculate,
                std::FILE* out);

}  // namespace optcolour::app
