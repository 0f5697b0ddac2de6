// The table's grid and rows on any bounds: the input's bytes split at each 0 byte are
// FROM, TO and STEP as typed, and a fourth word "json" asks for JSON lines. A grid is
// refused with one line, or has from 1 to 10,000,000 rows whose wavelengths read back as
// typed decimals and increase from FROM to at most TO; the first and last rows (64 at
// most, the grid may be long) are written on the CIE 1931 basis, each a CSV row of as
// many cells as the header, or one JSON object, or refused as the table refuses it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "fuzz_check.hpp"
#include "numbers/typed_decimal.hpp"
#include "table/table_rows.hpp"
#include "table/wavelength_grid.hpp"

using namespace optcolour;

namespace {

std::vector<std::string_view> words_of(std::string_view bytes) {
  std::vector<std::string_view> words;
  for (std::size_t end; (end = bytes.find('\0')) != std::string_view::npos; bytes.remove_prefix(end + 1)) {
    words.push_back(bytes.substr(0, end));
  }
  words.push_back(bytes);
  return words;
}

void check_row(const std::string& row, const std::string& header, table::TableFormat format) {
  FUZZ_CHECK(!row.empty() && row.back() == '\n' && row.find('\n') == row.size() - 1);
  if (format == table::TableFormat::json_lines) {
    FUZZ_CHECK(row.starts_with("{") && row.ends_with("}\n"));
    return;
  }
  // The basis column is the one quoted cell, and holds no comma.
  std::size_t cells = 1, header_cells = 1;
  for (const char c : row) cells += c == ',';
  for (const char c : header) header_cells += c == ',';
  FUZZ_CHECK(cells == header_cells);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto basis = cie::built_in_basis();
  const std::vector<std::string_view> words = words_of(std::string_view(reinterpret_cast<const char*>(data), size));
  if (words.size() < 3 || words.size() > 4) return 0;
  const auto from = numbers::typed_decimal(words[0]);
  const auto to = numbers::typed_decimal(words[1]);
  const auto step = numbers::typed_decimal(words[2]);
  if (!from || !to || !step) return 0;
  const table::TableFormat format =
      words.size() == 4 && words[3] == "json" ? table::TableFormat::json_lines : table::TableFormat::csv;
  const auto grid = table::WavelengthGrid::make(*from, *to, *step, basis->facts().shortest_typed_nm);
  if (const auto* problem = std::get_if<std::string>(&grid)) {
    FUZZ_CHECK(!problem->empty() && problem->find('\n') == std::string::npos);
    return 0;
  }
  const table::WavelengthGrid& rows = std::get<table::WavelengthGrid>(grid);
  FUZZ_CHECK(rows.size() >= 1 && rows.size() <= table::WavelengthGrid::most_rows);
  const std::string header = table::table_header(format);
  std::vector<std::uint64_t> chosen;
  for (std::uint64_t k = 0; k < rows.size() && k < 32; ++k) chosen.push_back(k);
  for (std::uint64_t k = rows.size() > 64 ? rows.size() - 32 : 32; k < rows.size(); ++k) chosen.push_back(k);
  double before = -1;
  for (const std::uint64_t k : chosen) {
    const std::string text = rows.text(k);
    const auto typed = numbers::typed_decimal(text);
    FUZZ_CHECK(typed.has_value());
    FUZZ_CHECK(static_cast<double>(typed->value) >= before);
    before = static_cast<double>(typed->value);
    const auto calculation = basis->calculate(static_cast<float>(typed->value));
    if (!calculation) continue;
    std::string row;
    table::append_table_row(*calculation, format, basis->facts().table_name, row);
    check_row(row, header, format);
  }
  return 0;
}
