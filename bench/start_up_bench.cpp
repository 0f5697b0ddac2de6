#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include "classic/classic_basis.hpp"
#include "console/console.hpp"
#include "dialogue/results_file.hpp"

namespace {

using namespace optcolour;

// What the calculator does before it draws its first screen: the console with its
// screen, the calculation on the data tables and the results file's object (opening
// the file is a system call and belongs to the session benchmark).
void BM_StartUpBeforeFirstScreen(benchmark::State& state) {
  const int null = open("/dev/null", O_RDWR);
  for (auto _ : state) {
    console::Console console(console::make_stream_front_end(null, null));
    const classic::ClassicBasis basis;
    dialogue::ResultsFile file("dedazovo.dat");
    benchmark::DoNotOptimize(&console);
    benchmark::DoNotOptimize(&basis);
    benchmark::DoNotOptimize(&file);
  }
  close(null);
}
BENCHMARK(BM_StartUpBeforeFirstScreen);

}  // namespace

BENCHMARK_MAIN();
