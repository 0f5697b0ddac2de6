#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "cie/cie_basis.hpp"
#include "classic/classic_basis.hpp"
#include "cli/command_line.hpp"
#include "cli/usage.hpp"
#include "console/console.hpp"
#include "dialogue/calculator.hpp"
#include "output/refusal.hpp"
#include "output/write_all.hpp"
#include "plot/plot_command.hpp"
#include "table/table_mode.hpp"

namespace {

using namespace optcolour;

// Started with standard input, output or error closed, the results file would take
// that descriptor and receive the screen's transcript; /dev/null takes it instead.
void occupy_standard_descriptors() {
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) < 0) open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
  }
}

// The basis is chosen here and nowhere else; every mode gets it as it is.
std::unique_ptr<const colour::Basis> chosen_basis(const cli::Request& request) {
  if (request.cie) return std::make_unique<const cie::CieBasis>();
  return std::make_unique<const classic::ClassicBasis>();
}

int run(const cli::Request& request, const colour::Basis& basis) {
  switch (request.mode) {
    case cli::Mode::table:
      return table::run_table(request.table, basis);
    case cli::Mode::plot:
      return plot::run_plot(request.plot, basis);
    case cli::Mode::dialogue:
      break;
  }
  console::Console console(console::Console::standard_front_end());
  return dialogue::run_calculator(console, basis,
                                  request.results.value_or(std::string(basis.facts().results_file_name)));
}

}  // namespace

int main(int argc, char** argv) {
  occupy_standard_descriptors();
  // A file-size limit (ulimit -f) is a write that fails with EFBIG, which the program
  // reports like a full disk, not a signal that kills it with the terminal in raw mode.
  std::signal(SIGXFSZ, SIG_IGN);
  const auto parsed = cli::parse_command_line(std::span<const char* const>(argv, argc));
  if (const auto* refusal = std::get_if<cli::Refusal>(&parsed)) {
    output::write_all(STDERR_FILENO, refusal->line);
    return output::refusal_status;
  }
  const cli::Request& request = std::get<cli::Request>(parsed);
  switch (request.action) {
    case cli::Request::Action::help:
      output::write_all(STDOUT_FILENO, cli::usage(request.mode));
      return 0;
    case cli::Request::Action::version:
      output::write_all(STDOUT_FILENO, cli::version_text);
      return 0;
    case cli::Request::Action::run:
      break;
  }
  return run(request, *chosen_basis(request));
}
