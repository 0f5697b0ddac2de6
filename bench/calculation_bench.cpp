#include <benchmark/benchmark.h>

#include <vector>

#include "cie/built_in_basis.hpp"
#include "classic/classic_basis.hpp"

namespace {

using namespace optcolour;

// One whole calculation at a time, over wavelengths from `from` to `to` every 3.7 nm,
// so that both branches are taken: the pair or the end pair, each pigment's
// chromaticity, colour moment and hue-equal wavelengths.
template <typename Calculate>
void calculations(benchmark::State& state, float from, float to, Calculate calculate) {
  std::vector<float> inputs;
  for (float input = from; input <= to; input += 3.7f) inputs.push_back(input);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calculate(inputs[next]));
    next = next + 1 == inputs.size() ? 0 : next + 1;
  }
}

void BM_WholeCalculation(benchmark::State& state) {
  const classic::ClassicBasis basis;
  calculations(state, 380.0f, 760.0f, [&](float input) { return basis.calculate(input); });
}
BENCHMARK(BM_WholeCalculation);

// The same with --cie; the integrals and the locus are built once, as in a run.
void BM_WholeCieCalculation(benchmark::State& state) {
  const auto basis_built = cie::built_in_basis();
  const cie::CieBasis& basis = *basis_built;
  calculations(state, 360.0f, 830.0f, [&](float input) { return basis.calculate(input); });
}
BENCHMARK(BM_WholeCieCalculation);

// Building the integrals and the locus, once per run of --cie.
void BM_CieBasisBuilt(benchmark::State& state) {
  for (auto _ : state) {
    const auto basis = cie::built_in_basis();
    benchmark::DoNotOptimize(basis.get());
  }
}
BENCHMARK(BM_CieBasisBuilt);

}  // namespace

BENCHMARK_MAIN();
