#pragma once

#include <functional>
#include <optional>

#include "app/range_texts.hpp"
#include "app/results_file.hpp"
#include "colour/calculation.hpp"
#include "console/console.hpp"

namespace optcolour::app {

// The calculation of a typed wavelength on the data the run computes from; nothing
// for a wavelength below the data, which the dialogue refuses.
using Calculator = std::function<std::optional<colour::Calculation>(float input_wavelength)>;

// What one run of the calculator works with: the console, the calculation, the
// results file and the texts that name the calculation's range.
struct Session {
  console::Console& console;
  const Calculator& calculate;
  ResultsFile& file;
  const RangeTexts& range;
};

}  // namespace optcolour::app
