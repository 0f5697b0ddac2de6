/*
 * Parses a CIE 1-nm colour-matching csv into an ObserverCsv. read_observer_csv drops the header
 * line, and numbers_of splits each later line into exactly four numbers. The first row fixes
 * first_nm, and every later row must follow it in steps of 1 nm.
 */
#include "observer_csv.hpp"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include <cmath>

namespace optcolour::tools {

namespace {

// The four comma-separated numbers of a line: wavelength, x̄, ȳ, z̄.
std::optional<std::array<double, 4>> numbers_of(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::array<double, 4> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::size_t comma = line.find(',');
    const std::string_view field = line.substr(0, comma);
    const auto result = std::from_chars(field.data(), field.data() + field.size(), numbers[i]);
    if (result.ec != std::errc{} || result.ptr != field.data() + field.size()) return std::nullopt;
    const bool last = i + 1 == numbers.size();
    // Only the fourth field may end without a comma, so a line with three or five fields is
    // refused.
    if (last != (comma == std::string_view::npos)) return std::nullopt;
    if (!last) line.remove_prefix(comma + 1);
  }
  return numbers;
}

}  // namespace

std::optional<ObserverCsv> read_observer_csv(std::istream& csv) {
  std::string line;
  if (!std::getline(csv, line)) return std::nullopt;  // the column names
  ObserverCsv table{0, {}};
  while (std::getline(csv, line)) {
    const auto numbers = numbers_of(line);
    if (!numbers) return std::nullopt;
    if (table.rows.empty()) {
      // The first wavelength must be whole and within ±10000, so the int cast below is exact.
      if ((*numbers)[0] != std::floor((*numbers)[0]) || std::abs((*numbers)[0]) > 10000) return std::nullopt;
      table.first_nm = static_cast<int>((*numbers)[0]);
    }
    // Row k must read first_nm + k (360.0, 361.0, …). A blank line already fails in numbers_of.
    if ((*numbers)[0] != table.first_nm + static_cast<int>(table.rows.size())) return std::nullopt;
    table.rows.push_back({(*numbers)[1], (*numbers)[2], (*numbers)[3]});
  }
  if (table.rows.size() < 2) return std::nullopt;
  return table;
}

}  // namespace optcolour::tools
