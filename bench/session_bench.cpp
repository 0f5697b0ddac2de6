// Whole-process cost of a scripted session (start, the 600-nm calculation, end) next
// to a trivial C++ program started and ended the same way, with the peak resident
// memory of each child.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Child {
  long peak_kib;
};

Child run(const char* program, const std::string& input_path, const std::string& directory) {
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(input_path.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || chdir(directory.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return {usage.ru_maxrss};
}

void measure(benchmark::State& state, const char* program) {
  char pattern[] = "/tmp/optcolour-bench-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  const std::string input_path = directory + "/input";
  std::ofstream(input_path) << "600\r3\r";
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, run(program, input_path, directory).peak_kib);
  state.counters["peak_KiB"] = static_cast<double>(peak);
  std::filesystem::remove_all(directory);
}

void scripted_session(benchmark::State& state) { measure(state, OPTCOLOUR_PROGRAM); }
void trivial_program(benchmark::State& state) { measure(state, TRIVIAL_PROGRAM); }

BENCHMARK(scripted_session)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(trivial_program)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
