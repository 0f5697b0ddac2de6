#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "cli/basis_choice.hpp"
#include "cli/command_line.hpp"
#include "cli/results_check.hpp"
#include "cli/usage.hpp"
#include "console/console.hpp"
#include "console/ending_signals.hpp"
#include "dialogue/calculator.hpp"
#include "limits/inside_mode.hpp"
#include "limits/limits_mode.hpp"
#include "cusps/cusps_mode.hpp"
#include "solid/solid_mode.hpp"
#include "output/refusal.hpp"
#include "output/standard_output.hpp"
#include "output/write_all.hpp"
#include "output/writer.hpp"
#include "plot/plot_command.hpp"
#include "table/table_mode.hpp"

namespace {

using namespace optcolour;

// Started with standard input, output or error closed, a file the program opens (the
// results file, a picture's new file) would take that descriptor and receive what is
// meant for it; /dev/null takes it instead. The dialogue's screen may then go nowhere,
// as its results file is what counts. Where standard output is what the program makes,
// /dev/null is opened there read-only, so that writing it fails (EBADF) as it would
// into the closed descriptor.
void occupy_standard_descriptors(bool output_is_the_product) {
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) >= 0) continue;
    const bool read_only = descriptor == 0 || (descriptor == 1 && output_is_the_product);
    open("/dev/null", read_only ? O_RDONLY : O_WRONLY);
  }
}

int write_text(cli::Mode mode, std::string_view what, std::string_view text) {
  output::Writer out(STDOUT_FILENO);
  out.append(text);
  return output::standard_output_status(cli::mode_name(mode), what, out.flush());
}

int run(const cli::Request& request, const colour::Basis& basis) {
  switch (request.mode) {
    case cli::Mode::table:
      return table::run_table(request.table, basis);
    case cli::Mode::plot:
      return plot::run_plot(request.plot, basis);
    case cli::Mode::limits:
      return limits::run_limits(request.limits, basis);
    case cli::Mode::inside:
      return limits::run_inside(request.inside, basis);
    case cli::Mode::solid:
      return solid::run_solid(request.solid, basis);
    case cli::Mode::cusps:
      return cusps::run_cusps(request.cusps, basis);
    case cli::Mode::dialogue:
      break;
  }
  console::Console console(console::Console::standard_front_end());
  return dialogue::run_calculator(console, basis,
                                  request.results.value_or(std::string(basis.facts().results_file_name)));
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) is a write that fails with EFBIG, which the program
  // reports like a full disk, not a signal that kills it with the terminal in raw mode.
  std::signal(SIGXFSZ, SIG_IGN);
  // So is a reader that went away (a results file that is a FIFO): EPIPE, reported,
  // in every mode, as the writers of standard output already have it.
  std::signal(SIGPIPE, SIG_IGN);
  const auto parsed = cli::parse_command_line(std::span<const char* const>(argv, argc));
  if (const auto* refusal = std::get_if<cli::Refusal>(&parsed)) {
    output::write_all(STDERR_FILENO, refusal->line);
    return output::refusal_status;
  }
  const cli::Request& request = std::get<cli::Request>(parsed);
  occupy_standard_descriptors(request.action != cli::Request::Action::run ||
                              request.mode != cli::Mode::dialogue);
  switch (request.action) {
    case cli::Request::Action::help:
      return write_text(request.mode, "the help", cli::usage(request.mode));
    case cli::Request::Action::version:
      return write_text(request.mode, "the version", cli::version_text);
    case cli::Request::Action::list_illuminants:
      return write_text(request.mode, "the list", cli::illuminant_list(request));
    case cli::Request::Action::run:
      break;
  }
  if (const auto problem = cli::results_problem(request)) {
    output::refuse("", *problem);
    return output::refusal_status;
  }
  // The basis is chosen here and nowhere else; every mode gets it as it is.
  const auto basis = cli::chosen_basis(request);
  if (const auto* problem = std::get_if<std::string>(&basis)) {
    output::write_all(STDERR_FILENO, cli::basis_refusal_line(request.mode, *problem));
    return output::refusal_status;
  }
  const int status = run(request, *std::get<0>(basis));
  // Asked to end by a signal, a mode has put back what it must (the terminal, a table's
  // last row); the process then ends by that signal, as the shell expects of it.
  console::end_by_received_signal();
  return status;
}
