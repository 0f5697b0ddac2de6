// The command line on any arguments: the input's bytes split at each 0 byte are the
// arguments after "optcolour". A refusal is one line, "optcolour[ MODE]: ... (see
// optcolour[ MODE] --help)\n", of printable ASCII, of the mode the first argument names; whatever is
// parsed, parsing the same arguments again, from a fresh copy, gives the same result.
// getopt keeps its place in globals, so a parse that does not start it afresh reads
// the earlier arguments (freed here, which AddressSanitizer reports) or skips options.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/mode_table.hpp"
#include "fuzz_check.hpp"
#include "fuzz_input.hpp"

using namespace optcolour;

namespace {

using Parsed = std::variant<cli::Request, cli::Refusal>;

// Every argument in storage of its own, freed with the object.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
      storage_.push_back(std::make_unique<char[]>(word.size() + 1));
      std::memcpy(storage_.back().get(), word.c_str(), word.size() + 1);
      pointers_.push_back(storage_.back().get());
    }
  }
  Parsed parse() const { return cli::parse_command_line(pointers_); }

 private:
  std::vector<std::unique_ptr<char[]>> storage_;
  std::vector<const char*> pointers_;
};

// Numbers compared bit for bit: the same text must give the same stored value.
bool same(const std::optional<numbers::TypedDecimal>& a, const std::optional<numbers::TypedDecimal>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return std::tie(a->negative, a->digits, a->exponent) == std::tie(b->negative, b->digits, b->exponent) &&
         std::bit_cast<std::uint32_t>(a->value) == std::bit_cast<std::uint32_t>(b->value);
}

bool same(const cli::Request& a, const cli::Request& b) {
  return std::tie(a.mode, a.action, a.cie, a.table.format, a.plot.typed_wavelength, a.plot.output) ==
             std::tie(b.mode, b.action, b.cie, b.table.format, b.plot.typed_wavelength, b.plot.output) &&
         same(a.table.from, b.table.from) && same(a.table.to, b.table.to) &&
         same(a.table.step, b.table.step) &&
         std::bit_cast<std::uint32_t>(a.plot.wavelength) == std::bit_cast<std::uint32_t>(b.plot.wavelength);
}

bool same(const Parsed& a, const Parsed& b) {
  if (a.index() != b.index()) return false;
  if (const auto* request = std::get_if<cli::Request>(&a)) return same(*request, std::get<cli::Request>(b));
  return std::get<cli::Refusal>(a).line == std::get<cli::Refusal>(b).line;
}

cli::Mode mode_named_by(const std::vector<std::string>& words) {
  for (const cli::ModeRow& row : cli::mode_table()) {
    if (words.size() > 1 && !row.name.empty() && words[1] == row.name) return row.mode;
  }
  return cli::Mode::dialogue;
}

void check_refusal(const std::string& line, cli::Mode mode) {
  const std::string command = mode == cli::Mode::dialogue ? "optcolour" : "optcolour " + std::string(cli::mode_name(mode));
  FUZZ_CHECK(line.find('\n') == line.size() - 1);
  FUZZ_CHECK(line.starts_with(command + ": "));
  FUZZ_CHECK(line.ends_with(" (see " + command + " --help)\n"));
  // Whatever bytes the arguments hold, the line is printable ASCII.
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    FUZZ_CHECK(static_cast<unsigned char>(line[i]) >= 0x20 && static_cast<unsigned char>(line[i]) < 0x7f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = fuzz::words_of({"optcolour"}, fuzz::bytes_of(data, size));
  const cli::Mode mode = mode_named_by(words);
  std::optional<Parsed> first;
  {
    const Arguments arguments(words);
    first = arguments.parse();
  }
  const Parsed again = Arguments(words).parse();
  FUZZ_CHECK(same(*first, again));
  if (const auto* refusal = std::get_if<cli::Refusal>(&again)) {
    check_refusal(refusal->line, mode);
  } else {
    FUZZ_CHECK(std::get<cli::Request>(again).mode == mode);
  }
  return 0;
}
