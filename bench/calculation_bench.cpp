#include <benchmark/benchmark.h>

#include <vector>

#include "colour/calculation.hpp"
#include "data/data_stream.hpp"

namespace {

using namespace optcolour;

// One whole calculation as the dialogue asks for it, over wavelengths that take both
// branches: the pair or the end pair, each pigment's chromaticity, colour moment and
// hue-equal wavelengths.
void BM_WholeCalculation(benchmark::State& state) {
  data::DataStream stream;
  std::vector<float> inputs;
  for (float input = 380.0f; input <= 760.0f; input += 3.7f) inputs.push_back(input);

  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(colour::calculate(stream, inputs[next]));
    next = next + 1 == inputs.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_WholeCalculation);

}  // namespace

BENCHMARK_MAIN();
