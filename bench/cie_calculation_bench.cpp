#include <benchmark/benchmark.h>

#include <vector>

#include "colour/cie_calculation.hpp"

namespace {

using namespace optcolour;

// One whole --cie calculation as the dialogue asks for it, over wavelengths that take
// both branches: the pair or the end pair, each pigment's chromaticity, colour moment
// and hue-equal wavelengths. The integrals and the locus are built once, as in a run.
void BM_WholeCieCalculation(benchmark::State& state) {
  const colour::CieColorimetry cie;
  std::vector<float> inputs;
  for (float input = 360.0f; input <= 830.0f; input += 3.7f) inputs.push_back(input);

  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(colour::calculate(cie, inputs[next]));
    next = next + 1 == inputs.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_WholeCieCalculation);

// Building the integrals and the locus, once per run of --cie.
void BM_CieColorimetryBuilt(benchmark::State& state) {
  for (auto _ : state) {
    const colour::CieColorimetry cie;
    benchmark::DoNotOptimize(&cie);
  }
}
BENCHMARK(BM_CieColorimetryBuilt);

}  // namespace

BENCHMARK_MAIN();
