#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "cie/cie_basis.hpp"
#include "cie/illuminant_choice.hpp"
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

// The bases the CIE benchmarks compute on: each observer, an equal-energy, a daylight,
// an incandescent and a fluorescent white.
struct BasisNamed {
  cie::StandardObserver observer;
  const char* illuminant;
};
constexpr BasisNamed some_bases[] = {
    {cie::StandardObserver::cie1931_2deg, "E"},     {cie::StandardObserver::cie1931_2deg, "D65"},
    {cie::StandardObserver::cie1964_10deg, "A"},    {cie::StandardObserver::cie1964_10deg, "F11"},
    {cie::StandardObserver::cie1931_2deg, "D5000K"},
};

// The same with --cie and an observer and illuminant; the integrals and the locus are
// built once, as in a run.
void BM_WholeCieCalculation(benchmark::State& state) {
  const BasisNamed& named = some_bases[state.range(0)];
  const auto basis = cie::built_in_basis(named.observer, named.illuminant);
  state.SetLabel(std::string(basis->facts().table_name));
  calculations(state, 360.0f, 830.0f, [&](float input) { return basis->calculate(input); });
}
BENCHMARK(BM_WholeCieCalculation)->DenseRange(0, std::size(some_bases) - 1);

// Building the integrals and the locus from an illuminant already chosen, once per run.
void BM_CieBasisMade(benchmark::State& state) {
  const BasisNamed& named = some_bases[state.range(0)];
  const auto chosen = cie::chosen_illuminant(named.illuminant);
  const auto& illuminant = std::get<cie::Illuminant>(chosen);
  state.SetLabel(cie::observer_name(named.observer) + "/" + named.illuminant);
  for (auto _ : state) {
    const auto basis = cie::CieBasis::make(named.observer, illuminant);
    benchmark::DoNotOptimize(std::get<0>(basis).get());
  }
}
BENCHMARK(BM_CieBasisMade)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
