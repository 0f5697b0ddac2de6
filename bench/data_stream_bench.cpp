#include <benchmark/benchmark.h>

#include "classic/data_stream.hpp"

namespace {

using optcolour::classic::DataStream;
using optcolour::classic::Table;

// One lookup: 700 nm is the last row of the locus-x table (50 rows), 22.7 the
// second-to-last of the hue table (64 rows); the cumulative rows of 600 nm.
void BM_SearchLocusLastRow(benchmark::State& state) {
  const DataStream stream{};
  for (auto _ : state) benchmark::DoNotOptimize(stream.search_locus(Table::locus_x, 700.0f));
}
BENCHMARK(BM_SearchLocusLastRow);

void BM_SearchHueNearLastRow(benchmark::State& state) {
  const DataStream stream{};
  for (auto _ : state) benchmark::DoNotOptimize(stream.search_hue(22.715));
}
BENCHMARK(BM_SearchHueNearLastRow);

void BM_CumulativeRowsOf600(benchmark::State& state) {
  const DataStream stream{};
  for (auto _ : state) {
    for (std::size_t row = 43; row < 47; ++row) benchmark::DoNotOptimize(stream.read_cumulative_row_at(row));
  }
}
BENCHMARK(BM_CumulativeRowsOf600);

}  // namespace

BENCHMARK_MAIN();
