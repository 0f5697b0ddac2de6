#pragma once

#include "app/program_cells.hpp"
#include "app/results_file.hpp"
#include "console/console.hpp"
#include "console/runtime_errors.hpp"
#include "data/data_stream.hpp"

namespace optcolour::app {

// What one run of the calculator works with: the console, the pending runtime error,
// the data stream, the results file and the program's cells.
struct Session {
  console::Console& console;
  console::RuntimeErrors& errors;
  data::DataStream& stream;
  ResultsFile& file;
  ProgramCells cells;
};

}  // namespace optcolour::app
