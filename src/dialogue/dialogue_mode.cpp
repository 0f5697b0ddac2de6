#include "dialogue/dialogue_mode.hpp"

#include <cstdio>
#include <string>

#include "dialogue/dialogue.hpp"
#include "dialogue/results_file.hpp"
#include "dialogue/session.hpp"
#include "output/standard_output.hpp"

namespace optcolour::dialogue {

int run_dialogue(console::Console& console, const colour::Basis& basis, const std::string& results_path) {
  ResultsFile file(results_path);
  Session session{console, basis, file};
  const DialogueEnd end = converse(session);
  // The results file is closed before the last wait, so a user who leaves the program
  // standing there has everything on disk.
  file.close();
  if (end == DialogueEnd::unknown_answer) console.press_any_key();
  const std::string summary = file.summary(basis.facts().note_name);
  const bool summary_shown = console.finish(summary);
  // A record that did not reach the file is a failure even when the dialogue went on;
  // a transcript has no room for the note, so standard error names what was lost.
  int status = 0;
  if (file.lost()) {
    if (!summary_shown) std::fprintf(stderr, "optcolour: %s\n", summary.c_str());
    status = 1;
  }
  const int screen_status = output::standard_output_status("", "the screen", console.output_error());
  return screen_status != 0 ? screen_status : status;
}

int run_dialogue(const colour::Basis& basis, const std::string& results_path) {
  console::Console console(console::Console::standard_front_end());
  return run_dialogue(console, basis, results_path);
}

}  // namespace optcolour::dialogue
