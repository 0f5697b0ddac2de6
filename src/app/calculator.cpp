#include "app/calculator.hpp"

#include "app/dialogue.hpp"
#include "app/results_file.hpp"
#include "data/data_stream.hpp"

namespace optcolour::app {

int run_calculator(console::Console& console, const std::string& results_path) {
  data::DataStream stream;
  ResultsFile file(results_path);
  Session session{console, stream, file};
  const DialogueEnd end = run_dialogue(session);
  // The results file is closed before the last wait, so a user who leaves the program
  // standing there has everything on disk.
  file.close();
  if (end == DialogueEnd::unknown_answer) console.press_any_key();
  console.finish();
  return 0;
}

}  // namespace optcolour::app
