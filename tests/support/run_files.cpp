/*
 * Sets up and tears down the files of one stream-mode run. prepare_run comes first, the program
 * runs between the two calls, and finish_run collects the transcript, the results file and the
 * directory listing, then deletes the directory and both files beside it.
 */
#include "run_files.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "file_bytes.hpp"

namespace optcolour::testing {

RunFiles prepare_run(const std::string& input,
                     const std::function<void(const std::string&)>& prepare) {
  char pattern[] = "/tmp/optcolour-run-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  if (prepare) prepare(directory);
  RunFiles files{directory, directory + ".in", directory + ".out"};
  // The temporary stream is flushed and closed at the end of the statement, so the input is
  // complete before the program starts.
  std::ofstream(files.input_path, std::ios::binary) << input;
  return files;
}

ProgramRun finish_run(const RunFiles& files, int exit_status, const std::string& results_name) {
  ProgramRun run;
  run.exit_status = exit_status;
  run.transcript = file_bytes(files.output_path);
  const std::string results = files.directory + "/" + results_name;
  // A directory or other non-regular file in the results file's place leaves the flag false and
  // results_file empty.
  run.results_file_exists = std::filesystem::is_regular_file(results);
  if (run.results_file_exists) run.results_file = file_bytes(results);
  for (const auto& entry : std::filesystem::directory_iterator(files.directory)) {
    run.files_left.push_back(entry.path().filename().string());
  }
  std::sort(run.files_left.begin(), run.files_left.end());
  std::filesystem::remove_all(files.directory);
  std::filesystem::remove(files.input_path);
  std::filesystem::remove(files.output_path);
  return run;
}

}  // namespace optcolour::testing
