#include "table/table_mode.hpp"

#include <unistd.h>

#include <string>
#include <variant>

#include "numbers/number_grammar.hpp"
#include "output/refusal.hpp"
#include "output/standard_output.hpp"
#include "process/ending_signals.hpp"

namespace optcolour::table {
namespace {

int refuse(const std::string& problem) {
  output::refuse("table", problem);
  return output::refusal_status;
}

numbers::TypedDecimal bound_or(const std::optional<numbers::TypedDecimal>& given,
                               std::string_view basis_default) {
  return given ? *given : *numbers::typed_decimal(basis_default);
}

}  // namespace

int write_table(const WavelengthGrid& wavelengths, TableFormat format, const colour::Basis& basis,
                output::Writer& out) {
  out.append(table_header(format));
  std::string line;
  // Once a write has failed nothing more goes out, so the rest is not computed. Asked
  // to end by a signal, the table ends after the row it is at.
  for (std::uint64_t k = 0;
       k < wavelengths.size() && out.error() == 0 && process::received_ending_signal() == 0; ++k) {
    const std::string text = wavelengths.text(k);
    const auto typed = numbers::edit_text_value(text, numbers::Precision::single);
    const auto calculation = typed ? basis.calculate(static_cast<float>(*typed)) : std::nullopt;
    if (!calculation) {
      out.flush();  // the rows before it stand
      return refuse("the wavelength " + text + " cannot be calculated");
    }
    line.clear();
    append_table_row(*calculation, format, basis.facts().table_name, line);
    out.append(line);
  }
  return output::standard_output_status("table", "the table", out.flush());
}

int run_table(const TableRequest& request, const colour::Basis& basis) {
  const colour::BasisFacts& facts = basis.facts();
  const auto grid = WavelengthGrid::make(bound_or(request.from, facts.band_edges_nm[0]),
                                         bound_or(request.to, facts.band_edges_nm[3]),
                                         bound_or(request.step, "1"), facts.shortest_typed_nm);
  if (const auto* problem = std::get_if<std::string>(&grid)) return refuse(*problem);

  // A reader that takes nothing more would hold the last row back for ever: the same
  // signal again ends the table at once.
  process::catch_ending_signals(process::RepeatedSignal::ends_at_once);
  output::Writer out(STDOUT_FILENO);
  return write_table(std::get<WavelengthGrid>(grid), request.format, basis, out);
}

}  // namespace optcolour::table
