#include "app/calculator.hpp"

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/dialogue.hpp"
#include "app/results_file.hpp"
#include "colour/cie_calculation.hpp"
#include "data/data_stream.hpp"

namespace optcolour::app {

int run_calculator(console::Console& console, const Calculator& calculate,
                   const std::string& results_path, const RangeTexts& range) {
  ResultsFile file(results_path);
  Session session{console, calculate, file, range};
  const DialogueEnd end = run_dialogue(session);
  // The results file is closed before the last wait, so a user who leaves the program
  // standing there has everything on disk.
  file.close();
  if (end == DialogueEnd::unknown_answer) console.press_any_key();
  console.finish(file.summary());
  if (const int error_number = console.output_error()) {
    std::fprintf(stderr, "optcolour: cannot write the screen to standard output: %s\n",
                 std::strerror(error_number));
    return 1;
  }
  return 0;
}

Calculator classic_calculator() {
  // A lookup moves the stream's read position, so the calculator owns its stream.
  auto stream = std::make_shared<data::DataStream>();
  return [stream](float input_wavelength) { return colour::calculate(*stream, input_wavelength); };
}

Calculator cie_calculator() {
  // The integrals and the locus are worked out once, when the calculator is made.
  auto cie = std::make_shared<const colour::CieColorimetry>();
  return [cie](float input_wavelength) { return colour::calculate(*cie, input_wavelength); };
}

}  // namespace optcolour::app
