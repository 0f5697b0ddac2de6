/*
 * Runs the dialogue inside the test's own process. prepare_run makes the input file and a fresh
 * directory, run_on opens the input and transcript files as descriptors for a stream console, and
 * finish_run collects the transcript and results into a ProgramRun. The two run_in_process
 * overloads differ only in the basis and in whether the directory is prepared first.
 */
#include "in_process_run.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "classic/classic_basis.hpp"
#include "console/console.hpp"
#include "dialogue/dialogue_mode.hpp"
#include "run_files.hpp"

namespace optcolour::testing {
namespace {

ProgramRun run_on(const colour::Basis& basis, const std::string& input,
                  const std::function<void(const std::string&)>& prepare) {
  // The name the basis gives its results file. It serves both to build the path the dialogue
  // writes to and to let finish_run read that same file back.
  const std::string results_name(basis.facts().results_file_name);
  const RunFiles files = prepare_run(input, prepare);
  const int in = open(files.input_path.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open(files.output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // 127 remains the reported status when either file failed to open, because the dialogue is then
  // never run.
  int exit_status = 127;
  if (in >= 0 && out >= 0) {
    console::Console console(console::make_stream_front_end(in, out));
    exit_status = dialogue::run_dialogue(console, basis, files.directory + "/" + results_name);
  }
  close(in);
  close(out);
  return finish_run(files, exit_status, results_name);
}

}  // namespace

ProgramRun run_in_process(const std::string& input,
                          const std::function<void(const std::string&)>& prepare) {
  // The temporary ClassicBasis lives until run_on returns, which covers the whole dialogue.
  return run_on(classic::ClassicBasis(), input, prepare);
}

ProgramRun run_in_process(const colour::Basis& basis, const std::string& input) {
  return run_on(basis, input, {});
}

}  // namespace optcolour::testing
