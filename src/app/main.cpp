#include <fcntl.h>

#include <csignal>
#include <cstdio>
#include <string_view>

#include "app/command_line.hpp"
#include "app/calculator.hpp"
#include "app/plot_command.hpp"
#include "app/results_file.hpp"
#include "app/table_mode.hpp"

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
  // A file-size limit (ulimit -f) is a write that fails with EFBIG, which the program
  // reports like a full disk, not a signal that kills it with the terminal in raw mode.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc > 1 && std::string_view(argv[1]) == "table") return app::run_table(argc, argv);
  if (argc > 1 && std::string_view(argv[1]) == "plot") return app::run_plot(argc, argv);
  if (const auto answer = app::command_line_answer(argc, argv)) {
    std::fputs(answer->text.c_str(), answer->exit_status == 0 ? stdout : stderr);
    return answer->exit_status;
  }
  console::Console console(console::Console::standard_front_end());
  if (app::cie_requested(argc, argv)) {
    return app::run_calculator(console, app::cie_calculator(), app::cie_results_name,
                               app::cie_range_texts);
  }
  return app::run_calculator(console, app::classic_calculator(), app::ResultsFile::name);
}
