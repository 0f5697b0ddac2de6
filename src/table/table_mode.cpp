#include "table/table_mode.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <variant>

#include "console/number_grammar.hpp"
#include "output/refusal.hpp"

namespace optcolour::table {
namespace {

int refuse(const std::string& problem) {
  output::refuse("table", problem);
  return output::refusal_status;
}

// False when the text cannot be written (errno says why).
bool write_text(const std::string& text, std::FILE* out) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

int output_failure() {
  if (errno == EPIPE) return 0;  // the reader has all it wanted
  std::fprintf(stderr, "optcolour table: cannot write the table: %s\n", std::strerror(errno));
  return 1;
}

console::TypedDecimal bound_or(const std::optional<console::TypedDecimal>& given,
                               std::string_view basis_default) {
  return given ? *given : *console::typed_decimal(basis_default);
}

}  // namespace

int write_table(const WavelengthGrid& wavelengths, TableFormat format, const colour::Basis& basis,
                std::FILE* out) {
  if (!write_text(table_header(format), out)) return output_failure();
  std::string line;
  for (std::uint64_t k = 0; k < wavelengths.size(); ++k) {
    const std::string text = wavelengths.text(k);
    const auto typed = console::edit_text_value(text, console::Precision::single);
    const auto calculation = typed ? basis.calculate(static_cast<float>(*typed)) : std::nullopt;
    if (!calculation) return refuse("the wavelength " + text + " cannot be calculated");
    line.clear();
    append_table_row(*calculation, format, line);
    if (!write_text(line, out)) return output_failure();
  }
  if (std::fflush(out) != 0) return output_failure();
  return 0;
}

int run_table(const TableRequest& request, const colour::Basis& basis) {
  const colour::BasisFacts& facts = basis.facts();
  const auto grid = WavelengthGrid::make(bound_or(request.from, facts.band_edges_nm[0]),
                                         bound_or(request.to, facts.band_edges_nm[3]),
                                         bound_or(request.step, "1"), facts.shortest_typed_nm);
  if (const auto* problem = std::get_if<std::string>(&grid)) return refuse(*problem);

  // A reader that goes away is an end like any other, not a signal that kills.
  std::signal(SIGPIPE, SIG_IGN);
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  return write_table(std::get<WavelengthGrid>(grid), request.format, basis, stdout);
}

}  // namespace optcolour::table
