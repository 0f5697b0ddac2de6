#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "cie/cie_basis.hpp"
#include "cie/illuminant_choice.hpp"
#include "cie/named_basis.hpp"
#include "cie_bases.hpp"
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
  const char* observer;
  const char* illuminant;
};
constexpr BasisNamed some_bases[] = {
    {"1931", "E"},     {"1931", "D65"},
    {"1964", "A"},    {"1964", "F11"},
    {"1931", "D5000K"},
};

// The same with --cie and an observer and illuminant; the integrals and the locus are
// built once, as in a run.
void BM_WholeCieCalculation(benchmark::State& state) {
  const BasisNamed& named = some_bases[state.range(0)];
  const auto basis = cie::built_in_basis(cie::observer_of(named.observer), named.illuminant);
  state.SetLabel(std::string(basis->facts().table_name));
  calculations(state, 360.0f, 830.0f, [&](float input) { return basis->calculate(input); });
}
BENCHMARK(BM_WholeCieCalculation)->DenseRange(0, std::size(some_bases) - 1);

// A batch as Python's full_colours and the table compute it: a million wavelengths in
// order over the basis's whole range (as numpy's linspace gives them), one after the
// other on one basis; the rate is wavelengths a second, without the arrays or the text.
void BM_MillionWavelengths(benchmark::State& state) {
  const BasisNamed& named = some_bases[state.range(0)];
  const auto basis = cie::built_in_basis(cie::observer_of(named.observer), named.illuminant);
  state.SetLabel(std::string(basis->facts().table_name));
  constexpr int count = 1'000'000;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      const double nm = 360 + 470 * (static_cast<double>(i) / (count - 1));
      benchmark::DoNotOptimize(basis->calculate(static_cast<float>(nm)));
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MillionWavelengths)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

// Building the integrals and the locus from an illuminant already chosen, once per run.
void BM_CieBasisMade(benchmark::State& state) {
  const BasisNamed& named = some_bases[state.range(0)];
  const cie::Observer& observer = cie::observer_of(named.observer);
  const auto chosen = cie::chosen_illuminant(named.illuminant, observer.grid());
  const auto& illuminant = std::get<cie::Illuminant>(chosen);
  state.SetLabel(std::string(observer.title) + "/" + named.illuminant);
  for (auto _ : state) {
    const auto basis = cie::CieBasis::make(observer, illuminant);
    benchmark::DoNotOptimize(std::get<0>(basis).get());
  }
}
BENCHMARK(BM_CieBasisMade)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Every built-in basis as a run builds it from the command line's words: the illuminant
// chosen and sampled on the observer's grid, the solid, the locus and the band edges.
void BM_BuiltInBasisBuilt(benchmark::State& state) {
  const bench::CieBasisChoice choice = bench::cie_basis_numbered(state.range(0));
  state.SetLabel(std::string(choice.observer->name) + "/" + choice.illuminant);
  for (auto _ : state) {
    const auto basis = cie::named_basis(*choice.observer, choice.illuminant);
    benchmark::DoNotOptimize(std::get<0>(basis).get());
  }
}
BENCHMARK(BM_BuiltInBasisBuilt)
    ->DenseRange(0, bench::cie_basis_count() - 1)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.05);

}  // namespace

BENCHMARK_MAIN();
