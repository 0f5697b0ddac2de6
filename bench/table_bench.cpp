#include <benchmark/benchmark.h>

#include <cstdio>
#include <variant>

#include "classic/classic_basis.hpp"
#include "table/table_mode.hpp"

namespace {

using namespace optcolour;

// The table of 380 to 760 nm at 0.001 nm (380,001 rows) written to /dev/null; the
// rate is the table's rows per second.
void BM_TableRows(benchmark::State& state) {
  const auto grid = table::WavelengthGrid::make(*console::typed_decimal("380"),
                                                *console::typed_decimal("760"),
                                                *console::typed_decimal("0.001"), 380.0f);
  const auto& wavelengths = std::get<table::WavelengthGrid>(grid);
  const classic::ClassicBasis basis;
  std::FILE* null = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    if (table::write_table(wavelengths, table::TableFormat::csv, basis, null) != 0) {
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
