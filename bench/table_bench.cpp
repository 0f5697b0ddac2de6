#include <benchmark/benchmark.h>

#include <cstdio>
#include <variant>

#include "app/calculator.hpp"
#include "app/table_mode.hpp"

namespace {

using namespace optcolour;

// The table of 380 to 760 nm at 0.001 nm (380,001 rows) written to /dev/null; the
// rate is the table's rows per second.
void BM_TableRows(benchmark::State& state) {
  const auto grid = app::WavelengthGrid::make(*app::typed_decimal("380"), *app::typed_decimal("760"),
                                              *app::typed_decimal("0.001"), 380.0f);
  const auto& wavelengths = std::get<app::WavelengthGrid>(grid);
  const app::Calculator calculate = app::classic_calculator();
  std::FILE* null = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    if (app::write_table(wavelengths, app::TableFormat::csv, calculate, null) != 0) {
      state.SkipWithError("the table could not be written");
      break;
    }
  }
  std::fclose(null);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(wavelengths.size()));
}
BENCHMARK(BM_TableRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
