#pragma once

#include "app/results_file.hpp"
#include "console/console.hpp"
#include "data/data_stream.hpp"

namespace optcolour::app {

// What one run of the calculator works with: the console, the data tables and the
// results file.
struct Session {
  console::Console& console;
  data::DataStream& stream;
  ResultsFile& file;
};

}  // namespace optcolour::app
