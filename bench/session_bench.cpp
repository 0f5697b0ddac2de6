// Whole-process cost of the calculator: a scripted one-calculation session next to a
// trivial C++ program and to a static C program doing the same system calls, and a
// long session of 10,000 calculations.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Child {
  double wall_us;
  double cpu_us;
  long peak_kib;
};

Child run(const char* program, const std::string& input_path, const std::string& directory) {
  const auto start = std::chrono::steady_clock::now();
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
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  const auto microseconds = [](const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; };
  return {std::chrono::duration<double, std::micro>(end - start).count(),
          microseconds(usage.ru_utime) + microseconds(usage.ru_stime), usage.ru_maxrss};
}

// A directory of its own with the keys of the session.
class SessionDirectory {
 public:
  explicit SessionDirectory(const std::string& keys) {
    char pattern[] = "/tmp/optcolour-bench-XXXXXX";
    directory_ = mkdtemp(pattern);
    std::ofstream(input_path()) << keys;
  }
  ~SessionDirectory() { std::filesystem::remove_all(directory_); }
  const std::string& directory() const { return directory_; }
  std::string input_path() const { return directory_ + "/input"; }

 private:
  std::string directory_;
};

void measure(benchmark::State& state, const char* program) {
  const SessionDirectory session("600\r3\r");
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, run(program, session.input_path(), session.directory()).peak_kib);
  state.counters["peak_KiB"] = static_cast<double>(peak);
}

void scripted_session(benchmark::State& state) { measure(state, OPTCOLOUR_PROGRAM); }
void trivial_program(benchmark::State& state) { measure(state, TRIVIAL_PROGRAM); }

// The session and the same system calls in C, one after the other in each iteration,
// so that both see the same machine; the ratio of their total times.
void session_against_same_io(benchmark::State& state) {
  const SessionDirectory session("600\r3\r");
  double session_us = 0;
  double same_io_us = 0;
  for (auto _ : state) {
    session_us += run(OPTCOLOUR_PROGRAM, session.input_path(), session.directory()).wall_us;
    same_io_us += run(SAME_IO_PROGRAM, session.input_path(), session.directory()).wall_us;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["session_us"] = session_us / runs;
  state.counters["same_io_us"] = same_io_us / runs;
  state.counters["ratio"] = session_us / same_io_us;
}

// 10,000 calculations in one session: 600 nm, then key 2 with k = 0.01 again and
// again; the processor time of the whole run per calculation.
void long_session(benchmark::State& state) {
  constexpr int calculations = 10'000;
  std::string keys = "600\r";
  for (int i = 1; i < calculations; ++i) keys += "20.01\r";
  keys += "3\r";
  const SessionDirectory session(keys);
  double cpu_us = 0;
  for (auto _ : state) cpu_us += run(OPTCOLOUR_PROGRAM, session.input_path(), session.directory()).cpu_us;
  state.counters["cpu_us_per_calculation"] = cpu_us / static_cast<double>(state.iterations()) / calculations;
}

BENCHMARK(scripted_session)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(trivial_program)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(session_against_same_io)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);
BENCHMARK(long_session)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
