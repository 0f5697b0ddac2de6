#pragma once

#include <functional>
#include <optional>

#include "app/results_file.hpp"
#include "colour/calculation.hpp"
#include "console/console.hpp"

namespace optcolour::app {

// The calculation of a typed wavelength on the data the run computes from; nothing
// for a wavelength below the data, which the dialogue refuses.
using Calculator = std::function<std::optional<colour::Calculation>(float input_wavelength)>;

// What one run of the calculator works with: the console, the calculation and the
// results file.
struct Session {
  console::Console& console;
  const Calculator& calculate;
  ResultsFile& file;
};

}  // namespace optcolour::app
