#include <cstdio>

#include "app/command_line.hpp"
#include "app/dialogue.hpp"

int main(int argc, char** argv) {
  using namespace optcolour;
  if (const auto answer = app::command_line_answer(argc, argv)) {
    std::fputs(answer->c_str(), stdout);
    return 0;
  }
  console::Console console(console::Console::standard_front_end());
  console::RuntimeErrors errors;
  errors.set_reporter([&console](console::ErrorCode code, int listing) {
    console.report_error(code, listing);
  });
  data::DataStream stream(errors);
  app::ResultsFile file(errors);
  console.on_exit([&file] { file.close(); });
  app::Session session{console, errors, stream, file, {}};
  app::run_dialogue(session);
}
