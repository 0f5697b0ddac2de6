// The illuminant file reader on any bytes: a reading is either a sample at every
// wavelength of the observer's grid (the 1931 observer's, 360–830 nm), each finite and
// not negative and not all of them zero, or a problem whose message is one line of
// printable ASCII (every other byte escaped), naming a line the file has (or 0, the file
// as a whole).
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

std::uint64_t lines_of(std::string_view text) {
  const auto breaks = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
  return breaks + (text.empty() || text.back() == '\n' ? 0 : 1);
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
      return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f;
    }));
    FUZZ_CHECK(problem->line <= lines_of(text));
    return 0;
  }
  const auto& samples = std::get<0>(reading).samples;
  FUZZ_CHECK(samples.size() == grid.size());
  FUZZ_CHECK(std::all_of(samples.begin(), samples.end(), [](double s) { return std::isfinite(s) && s >= 0; }));
  FUZZ_CHECK(std::any_of(samples.begin(), samples.end(), [](double s) { return s > 0; }));
  return 0;
}
