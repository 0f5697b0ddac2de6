#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "cie_bases.hpp"
#include "colour/hue_ray.hpp"
#include "colour/limit_finder.hpp"
#include "colour/limit_locus.hpp"
#include "inside/colour_line.hpp"
#include "inside/inside_mode.hpp"

namespace {

using namespace optcolour;

// The bases: the default one, the classic closing note's, the 1964 observer under a
// fluorescent lamp and the 2015 2° observer under A.
struct BasisNamed {
  const char* observer;
  const char* illuminant;
};
constexpr BasisNamed bases[] = {
    {"1931", "E"},
    {"1931", "C"},
    {"1964", "F11"},
    {"2015-2", "A"},
};

// One 360-point locus, as `optcolour limits Y` computes it: its two-transition section
// and every point, refined where the border needs more transitions. Y in thousandths,
// from the ends of the range the limits are listed for to its middle.
void locus_360(benchmark::State& state, const cie::CieBasis& basis) {
  const double Y = static_cast<double>(state.range(1)) / 1000;
  int refined = 0;
  for (auto _ : state) {
    const std::vector<colour::LimitPoint> locus = colour::limit_locus(*basis.object_colours(), Y, 360);
    refined = 0;
    for (const colour::LimitPoint& point : locus) refined += point.refined;
    benchmark::DoNotOptimize(locus.data());
  }
  state.counters["refined"] = refined;
  state.SetLabel(std::string(basis.facts().table_name) + ", Y " + std::to_string(Y));
}
constexpr std::initializer_list<std::int64_t> locus_thousandths = {1,     1000,  5000,  10000, 30000,
                                                                   50000, 70000, 90000, 95000, 99999};

void BM_Locus360(benchmark::State& state) {
  const BasisNamed& named = bases[state.range(0)];
  locus_360(state, *cie::built_in_basis(cie::observer_of(named.observer), named.illuminant));
}
BENCHMARK(BM_Locus360)->ArgsProduct({{0, 1, 2, 3}, locus_thousandths})->Unit(benchmark::kMillisecond);

// The same on every CIE basis, numbered as bench::every_cie_basis() lists them, for the
// slowest locus of all (--benchmark_filter=Locus360EveryBasis --benchmark_min_time=0.05).
void BM_Locus360EveryBasis(benchmark::State& state) {
  const bench::CieBasisChoice choice = bench::cie_basis_numbered(state.range(0));
  locus_360(state, *cie::built_in_basis(*choice.observer, choice.illuminant));
}
BENCHMARK(BM_Locus360EveryBasis)
    ->ArgsProduct({benchmark::CreateDenseRange(0, bench::cie_basis_count() - 1, 1), locus_thousandths})
    ->Unit(benchmark::kMillisecond);

// Colours spread evenly at random over Y from 1 to 99 and over x, y from 0.05 to 0.7,
// inside and outside their limits.
std::vector<inside::TypedColour> random_colours() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> Y(1, 99);
  std::uniform_real_distribution<double> xy(0.05, 0.7);
  std::vector<inside::TypedColour> colours;
  for (int i = 0; i < 4096; ++i) colours.push_back({xy(random), xy(random), Y(random)});
  return colours;
}

// The share of the colours whose limit is refined, not the two-transition colour: n·w
// changes sign away from its two edges, and the two-transition check falls back.
double refined_share(const colour::ObjectColourSolid& solid, const std::vector<inside::TypedColour>& colours) {
  colour::LimitFinder counting(solid);
  const colour::ExtendedChromaticity white = colour::chromaticity_of(solid.white());
  int refined = 0;
  for (const inside::TypedColour& typed : colours) {
    extended degrees = std::atan2(extended{typed.y} - white.y, extended{typed.x} - white.x) *
                       (180 / std::numbers::pi_v<extended>);
    if (degrees < 0) degrees += 360;
    refined += counting.at(typed.Y, degrees).refined;
  }
  return static_cast<double>(refined) / static_cast<double>(colours.size());
}

// `inside`'s rows, colours per second: the row of each colour (its limit found on its
// own, the ratio, the CSV cells).
void inside_rows(benchmark::State& state, const cie::CieBasis& basis) {
  const std::vector<inside::TypedColour> colours = random_colours();
  state.counters["refined_share"] = refined_share(*basis.object_colours(), colours);
  colour::LimitFinder limits(*basis.object_colours());
  const inside::InsideRows rows(output::RowFormat::csv, basis.facts().table_name);
  std::string line;
  std::size_t next = 0;
  for (auto _ : state) {
    line.clear();
    rows.append(limits, colours[next], {}, line);
    benchmark::DoNotOptimize(line.data());
    next = next + 1 == colours.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::string(basis.facts().table_name));
}

void BM_InsideRows(benchmark::State& state) {
  const BasisNamed& named = bases[state.range(0)];
  inside_rows(state, *cie::built_in_basis(cie::observer_of(named.observer), named.illuminant));
}
BENCHMARK(BM_InsideRows)->DenseRange(0, 3);

// The same on every CIE basis, numbered as bench::every_cie_basis() lists them: the rate
// and the share that falls back to the refinement, basis by basis
// (--benchmark_filter=InsideEveryBasis --benchmark_min_time=0.05 for a quick survey).
void BM_InsideEveryBasis(benchmark::State& state) {
  const bench::CieBasisChoice choice = bench::cie_basis_numbered(state.range(0));
  inside_rows(state, *cie::built_in_basis(*choice.observer, choice.illuminant));
}
BENCHMARK(BM_InsideEveryBasis)->DenseRange(0, bench::cie_basis_count() - 1);

}  // namespace

BENCHMARK_MAIN();
