#include <fcntl.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "app/command_line.hpp"
#include "app/dialogue.hpp"

namespace {

// Started with standard input, output or error closed, the results file would take
// that descriptor and receive the screen's transcript; /dev/null takes it instead.
void occupy_standard_descriptors() {
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) < 0) open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace optcolour;
  occupy_standard_descriptors();
  if (const auto answer = app::command_line_answer(argc, argv)) {
    std::fputs(answer->text.c_str(), answer->exit_status == 0 ? stdout : stderr);
    return answer->exit_status;
  }
  std::unique_ptr<console::FrontEnd> front_end = console::Console::standard_front_end();
  console::FrontEnd& shown_on = *front_end;
  console::Console console(std::move(front_end));
  console::RuntimeErrors errors;
  errors.set_reporter([&console](console::ErrorCode code, int listing) {
    console.report_error(code, listing);
  });
  data::DataStream stream(errors);
  app::ResultsFile file(errors);
  console.on_exit([&file, &shown_on] {
    file.close();
    shown_on.leave_note(file.summary());
  });
  app::Session session{console, errors, stream, file, {}};
  app::run_dialogue(session);
}
