#include <benchmark/benchmark.h>

#include "data/data_stream.hpp"

namespace {

using optcolour::data::DataStream;
using optcolour::data::Table;

// Splitting the embedded text into its 1,217 items, once at start-up.
void BM_ParseStreamAtStartUp(benchmark::State& state) {
  for (auto _ : state) {
    DataStream stream;
    benchmark::DoNotOptimize(stream.item_count());
  }
}
BENCHMARK(BM_ParseStreamAtStartUp);

// One lookup that reads its table from the start: 700 nm is the last row of the
// locus-x table (50 rows), 22.7 the second-to-last of the hue table (64 rows).
void BM_SearchLocusLastRow(benchmark::State& state) {
  DataStream stream;
  for (auto _ : state) benchmark::DoNotOptimize(stream.search_locus(Table::locus_x, 700.0f));
}
BENCHMARK(BM_SearchLocusLastRow);

void BM_SearchHueNearLastRow(benchmark::State& state) {
  DataStream stream;
  for (auto _ : state) benchmark::DoNotOptimize(stream.search_hue(22.715));
}
BENCHMARK(BM_SearchHueNearLastRow);

}  // namespace

BENCHMARK_MAIN();
