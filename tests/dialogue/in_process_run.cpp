#include "in_process_run.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "classic/classic_basis.hpp"
#include "console/console.hpp"
#include "dialogue/calculator.hpp"
#include "run_files.hpp"

namespace optcolour::testing {

ProgramRun run_in_process(const std::string& input,
                          const std::function<void(const std::string&)>& prepare) {
  const RunFiles files = prepare_run(input, prepare);
  const int in = open(files.input_path.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open(files.output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  int exit_status = 127;
  if (in >= 0 && out >= 0) {
    console::Console console(console::make_stream_front_end(in, out));
    const classic::ClassicBasis basis;
    exit_status = dialogue::run_calculator(console, basis,
                                           files.directory + "/" + classic_results_name);
  }
  close(in);
  close(out);
  return finish_run(files, exit_status);
}

}  // namespace optcolour::testing
