/*
 * Reads the 5-nm spectrum-locus table into integer samples and wraps a generator's main around it.
 * generate_from_locus_samples opens the csv, and read_locus_samples skips the header and checks
 * each line through parse_line and ten_thousandths. Only a complete 380–700 nm table reaches
 * write_source. four_decimal_text turns a sample's x or y back into its table text.
 */
#include "locus_samples.hpp"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string_view>

namespace optcolour::tools {

namespace {

// "0.1741" -> 1741; nothing unless the text is a number with four decimals below 1.
std::optional<int> ten_thousandths(std::string_view text) {
  // The size check allows exactly four characters after "0.", and from_chars below must consume
  // all of them.
  if (text.size() != 6 || text.substr(0, 2) != "0.") return std::nullopt;
  int value = 0;
  const auto result = std::from_chars(text.data() + 2, text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<LocusSample> parse_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t first = line.find(',');
  // If there is no first comma, first + 1 wraps npos to 0 and this find may still succeed, so both
  // results are tested together.
  const std::size_t second = line.find(',', first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
  int wavelength = 0;
  const auto parsed = std::from_chars(line.data(), line.data() + first, wavelength);
  if (parsed.ec != std::errc{} || parsed.ptr != line.data() + first) return std::nullopt;
  const auto x = ten_thousandths(line.substr(first + 1, second - first - 1));
  const auto y = ten_thousandths(line.substr(second + 1));
  if (!x || !y) return std::nullopt;
  return LocusSample{wavelength, *x, *y};
}

}  // namespace

std::optional<std::vector<LocusSample>> read_locus_samples(std::istream& csv) {
  std::string line;
  if (!std::getline(csv, line)) return std::nullopt;
  std::vector<LocusSample> samples;
  while (std::getline(csv, line)) {
    if (line.empty()) continue;
    const auto sample = parse_line(line);
    // Each row must be the next 5-nm step, so the third sample must say 390.
    const int expected = 380 + 5 * static_cast<int>(samples.size());
    if (!sample || sample->wavelength != expected) return std::nullopt;
    samples.push_back(*sample);
  }
  // (700 − 380) / 5 + 1 = 65 rows. A row at 705 nm passes the order check and is caught here, as
  // is a short table.
  if (samples.size() != 65) return std::nullopt;
  return samples;
}

std::string four_decimal_text(int ten_thousandths) {
  std::string digits = std::to_string(ten_thousandths);
  // Zero-pads to four digits, so 174 becomes "0.0174".
  return "0." + std::string(4 - digits.size(), '0') + digits;
}

int generate_from_locus_samples(int argc, char** argv, const char* program,
                                const SourceWriter& write_source) {
  if (argc != 3) {
    std::cerr << "usage: " << program << " <locus csv> <output source>\n";
    return 2;
  }
  std::ifstream csv(argv[1]);
  const auto samples = read_locus_samples(csv);
  if (!samples) {
    std::cerr << argv[1] << ": expected nm,x,y lines for 380, 385, ..., 700 nm\n";
    return 1;
  }
  // Binary mode keeps the writer's line endings unchanged where the platform would translate
  // newlines.
  std::ofstream out(argv[2], std::ios::binary);
  write_source(out, *samples);
  // Closing flushes first, so a failure on the final write shows in the stream state tested next.
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}

}  // namespace optcolour::tools
