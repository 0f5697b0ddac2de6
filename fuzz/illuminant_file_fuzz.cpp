// The illuminant file reader on any bytes: a reading is either a sample at every
// wavelength of the observer's grid (the 1931 observer's, 360–830 nm), each finite and not negative and not all of them zero, or a problem whose
// message is one line without control characters (valid UTF-8 where the file is),
// naming a line the file has (or 0, the file as a whole).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "cie/illuminant_file.hpp"
#include "cie/observer.hpp"
#include "fuzz_check.hpp"

using namespace optcolour::cie;

namespace {

int lines_of(std::string_view text) {
  const auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return breaks + (text.empty() || text.back() == '\n' ? 0 : 1);
}

// Well-formed UTF-8: each lead byte followed by as many continuation bytes as it
// announces, in the shortest form, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xe0) == 0xc0) {
      length = 2;
      code = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
      length = 3;
      code = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  const SpectralGrid grid = observer_of("1931").grid();
  const IlluminantFileReading reading = read_illuminant_file(in, grid);
  if (const auto* problem = std::get_if<IlluminantFileProblem>(&reading)) {
    FUZZ_CHECK(!problem->message.empty());
    FUZZ_CHECK(std::none_of(problem->message.begin(), problem->message.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    }));
    FUZZ_CHECK(!valid_utf8(text) || valid_utf8(problem->message));
    FUZZ_CHECK(problem->line >= 0 && problem->line <= lines_of(text));
    return 0;
  }
  const auto& samples = std::get<0>(reading);
  FUZZ_CHECK(samples.size() == grid.size());
  FUZZ_CHECK(std::all_of(samples.begin(), samples.end(), [](double s) { return std::isfinite(s) && s >= 0; }));
  FUZZ_CHECK(std::any_of(samples.begin(), samples.end(), [](double s) { return s > 0; }));
  return 0;
}
