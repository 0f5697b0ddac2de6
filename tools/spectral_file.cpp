/*
 * Reads a keyword-headed spectral file. Lines before BEGIN_DATA become a keyword map. The start,
 * end and band count from that map fix the wavelength step. Each data line up to END_DATA must
 * hold exactly SPECTRAL_BANDS numbers.
 */
#include "spectral_file.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace optcolour::tools {

namespace {

std::optional<double> number(const std::string& text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> whole_number(const std::string& text) {
  const auto value = number(text);
  // Accepts 380.0 but refuses 380.5.
  if (!value || *value != std::round(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<std::vector<double>> numbers(const std::string& line) {
  std::vector<double> values;
  std::istringstream fields(line);
  for (std::string field; fields >> field;) {
    const auto value = number(field);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace

std::optional<SpectralFile> read_spectral_file(std::istream& file) {
  std::map<std::string, std::string> keywords;
  std::string line;
  for (;;) {
    if (!std::getline(file, line)) return std::nullopt;
    std::istringstream fields(line);
    std::string keyword;
    std::string value;
    // Only the first two whitespace-separated fields count. emplace keeps the first value of a
    // repeated keyword.
    fields >> keyword >> value;
    if (keyword == "BEGIN_DATA") break;
    keywords.emplace(keyword, value);
  }
  // operator[] gives empty text for a missing keyword, which from_chars cannot parse, so that
  // keyword fails here.
  const auto first = whole_number(keywords["SPECTRAL_START_NM"]);
  const auto last = whole_number(keywords["SPECTRAL_END_NM"]);
  const auto bands = whole_number(keywords["SPECTRAL_BANDS"]);
  // The span must split into whole steps. For 380 to 780 over 81 bands, 400 / 80 = 5 nm; with 82
  // bands, 400 % 81 is nonzero and the read fails.
  if (!first || !last || !bands || *bands < 2 || *last <= *first ||
      (*last - *first) % (*bands - 1) != 0) {
    return std::nullopt;
  }
  SpectralFile spectral{*first, *last, (*last - *first) / (*bands - 1), {}};
  for (;;) {
    // Reaching the end of input before END_DATA fails the whole read.
    if (!std::getline(file, line)) return std::nullopt;
    std::istringstream fields(line);
    std::string first_field;
    fields >> first_field;
    if (first_field == "END_DATA") break;
    auto values = numbers(line);
    if (!values || values->size() != static_cast<std::size_t>(*bands)) return std::nullopt;
    spectral.sets.push_back(std::move(*values));
  }
  if (spectral.sets.empty()) return std::nullopt;
  return spectral;
}

}  // namespace optcolour::tools
