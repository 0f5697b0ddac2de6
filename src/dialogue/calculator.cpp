#include "dialogue/calculator.hpp"

#include "dialogue/dialogue.hpp"
#include "dialogue/results_file.hpp"
#include "dialogue/session.hpp"
#include "output/standard_output.hpp"

namespace optcolour::dialogue {

int run_calculator(console::Console& console, const colour::Basis& basis,
                   const std::string& results_path) {
  ResultsFile file(results_path);
  Session session{console, basis, file};
  const DialogueEnd end = run_dialogue(session);
  // The results file is closed before the last wait, so a user who leaves the program
  // standing there has everything on disk.
  file.close();
  if (end == DialogueEnd::unknown_answer) console.press_any_key();
  console.finish(file.summary());
  return output::standard_output_status("", "the screen", console.output_error());
}

}  // namespace optcolour::dialogue
