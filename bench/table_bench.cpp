#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <variant>

#include "cie/built_in_basis.hpp"
#include "cie_bases.hpp"
#include "classic/classic_basis.hpp"
#include "output/writer.hpp"
#include "table/table_mode.hpp"

namespace {

using namespace optcolour;

// The basis's default table, between its outer band edges, at 0.001 nm (380,001 rows
// on the classic tables, 470,001 on the CIE functions) written to /dev/null; the rate
// is the table's rows per second.
void table_rows(benchmark::State& state, const colour::Basis& basis) {
  const auto& edges = basis.facts().band_edges_nm;
  const auto grid = table::WavelengthGrid::make(*numbers::typed_decimal(edges[0]), *numbers::typed_decimal(edges[3]),
                                                *numbers::typed_decimal("0.001"), basis.facts().shortest_typed_nm);
  const auto& wavelengths = std::get<table::WavelengthGrid>(grid);
  const int null = open("/dev/null", O_WRONLY);
  output::Writer out(null);
  for (auto _ : state) {
    if (table::write_table(wavelengths, table::TableFormat::csv, basis, out) != 0) {
      state.SkipWithError("the table could not be written");
      break;
    }
  }
  close(null);
  state.SetLabel(std::string(basis.facts().table_name));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(wavelengths.size()));
}

void BM_TableRows(benchmark::State& state) { table_rows(state, classic::ClassicBasis()); }
BENCHMARK(BM_TableRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every CIE basis, numbered as bench::every_cie_basis() lists them.
void BM_CieTableRows(benchmark::State& state) {
  const bench::CieBasisChoice choice = bench::cie_basis_numbered(state.range(0));
  table_rows(state, *cie::built_in_basis(*choice.observer, choice.illuminant));
}
BENCHMARK(BM_CieTableRows)->DenseRange(0, bench::cie_basis_count() - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
