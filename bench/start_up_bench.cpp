#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include "app/calculator.hpp"
#include "app/results_file.hpp"
#include "console/console.hpp"

namespace {

using namespace optcolour;

// What the calculator does before it draws its first screen: the console with its
// screen, the calculation on the data tables and the results file's object (opening
// the file is a system call and belongs to the session benchmark).
void BM_StartUpBeforeFirstScreen(benchmark::State& state) {
  const int null = open("/dev/null", O_RDWR);
  for (auto _ : state) {
    console::Console console(console::make_stream_front_end(null, null));
    const app::Calculator calculate = app::classic_calculator();
    app::ResultsFile file;
    benchmark::DoNotOptimize(&console);
    benchmark::DoNotOptimize(&calculate);
    benchmark::DoNotOptimize(&file);
  }
  close(null);
}
BENCHMARK(BM_StartUpBeforeFirstScreen);

}  // namespace

BENCHMARK_MAIN();
