#include "dialogue/calculator.hpp"

#include <cstdio>
#include <cstring>

#include "dialogue/dialogue.hpp"
#include "dialogue/results_file.hpp"
#include "dialogue/session.hpp"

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
  if (const int error_number = console.output_error()) {
    std::fprintf(stderr, "optcolour: cannot write the screen to standard output: %s\n",
                 std::strerror(error_number));
    return 1;
  }
  return 0;
}

}  // namespace optcolour::dialogue
