#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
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
// and every point, refined where the border needs more transitions.
void BM_Locus360(benchmark::State& state) {
  const BasisNamed& named = bases[state.range(0)];
  const auto basis = cie::built_in_basis(cie::observer_of(named.observer), named.illuminant);
  const double Y = static_cast<double>(state.range(1));
  int refined = 0;
  for (auto _ : state) {
    const std::vector<colour::LimitPoint> locus = colour::limit_locus(*basis->object_colours(), Y, 360);
    refined = 0;
    for (const colour::LimitPoint& point : locus) refined += point.refined;
    benchmark::DoNotOptimize(locus.data());
  }
  state.SetLabel(std::string(basis->facts().table_name) + ", Y " + std::to_string(state.range(1)) + ", " +
                 std::to_string(refined) + " points refined");
}
BENCHMARK(BM_Locus360)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 5, 10, 30, 50, 70, 90, 95}})
    ->Unit(benchmark::kMillisecond);

// `inside`'s rows, colours per second: the row of each colour (its limit found on its
// own, the ratio, the CSV cells) over colours spread evenly at random over Y from 1 to
// 99 and over x, y from 0.05 to 0.7, inside and outside their limits.
void BM_InsideRows(benchmark::State& state) {
  const BasisNamed& named = bases[state.range(0)];
  const auto basis = cie::built_in_basis(cie::observer_of(named.observer), named.illuminant);
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> Y(1, 99);
  std::uniform_real_distribution<double> xy(0.05, 0.7);
  std::vector<inside::TypedColour> colours;
  for (int i = 0; i < 4096; ++i) colours.push_back({xy(random), xy(random), Y(random)});
  colour::LimitFinder limits(*basis->object_colours());
  // The share of the colours whose limit is refined: not the two-transition colour.
  colour::LimitFinder counting(*basis->object_colours());
  const colour::ExtendedChromaticity white = colour::chromaticity_of(counting.solid().white());
  int refined = 0;
  for (const inside::TypedColour& typed : colours) {
    extended degrees = std::atan2(extended{typed.y} - white.y, extended{typed.x} - white.x) *
                       (180 / std::numbers::pi_v<extended>);
    if (degrees < 0) degrees += 360;
    refined += counting.at(typed.Y, degrees).refined;
  }
  state.counters["refined_share"] = static_cast<double>(refined) / static_cast<double>(colours.size());
  const inside::InsideRows rows(output::RowFormat::csv, basis->facts().table_name);
  std::string line;
  std::size_t next = 0;
  for (auto _ : state) {
    line.clear();
    rows.append(limits, colours[next], {}, line);
    benchmark::DoNotOptimize(line.data());
    next = next + 1 == colours.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::string(basis->facts().table_name));
}
BENCHMARK(BM_InsideRows)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
