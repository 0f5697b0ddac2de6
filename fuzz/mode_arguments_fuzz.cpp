// The argument paths of `limits` and `inside` on any arguments: the first byte chooses
// the mode, the rest split at each 0 byte are the arguments after it. What the command
// line takes is a request of that mode on the CIE basis; a limits request with at most
// two luminance factors is written with its points cut to 16: a header, then a row of
// as many cells as the header for each factor and point, in the factors' order. An
// inside request names a file or standard input ("-" or none), which is not read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "cli/command_line.hpp"
#include "colour/limit_record.hpp"
#include "fuzz_check.hpp"
#include "fuzz_input.hpp"
#include "limits/limits_mode.hpp"
#include "output/writer.hpp"

using namespace optcolour;

namespace {

std::vector<std::string> words_of(std::string_view bytes) {
  const bool inside = !bytes.empty() && (bytes.front() & 1) != 0;
  if (!bytes.empty()) bytes.remove_prefix(1);
  return fuzz::words_of({"optcolour", inside ? "inside" : "limits"}, bytes);
}

std::size_t cells_of(std::string_view line) {
  std::size_t cells = 1;
  for (const char c : line) cells += c == ',';
  return cells;
}

void check_limits(const limits::LimitsRequest& request) {
  static const auto basis = cie::built_in_basis();
  limits::LimitsRequest bounded = request;
  bounded.points = request.points < 16 ? request.points : 16;
  std::FILE* rows = std::tmpfile();
  int status = 0;
  {
    output::Writer out(fileno(rows));
    status = limits::write_limits(bounded, *basis->object_colours(), basis->facts().table_name, out);
  }
  FUZZ_CHECK(status == 0);
  const std::string text = fuzz::contents(rows);
  std::fclose(rows);
  std::vector<std::string_view> lines;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    FUZZ_CHECK(end != std::string_view::npos);
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  const bool csv = bounded.format == output::RowFormat::csv;
  const std::size_t expected = bounded.luminance_factors.size() * static_cast<std::size_t>(bounded.points);
  FUZZ_CHECK(lines.size() == expected + (csv ? 1 : 0));
  for (std::size_t i = csv ? 1 : 0; i < lines.size(); ++i) {
    if (csv) {
      FUZZ_CHECK(cells_of(lines[i]) == cells_of(lines[0]));
    } else {
      FUZZ_CHECK(lines[i].starts_with("{") && lines[i].ends_with("}"));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = words_of(fuzz::bytes_of(data, size));
  const auto parsed = cli::parse_command_line(fuzz::argv_of(words));
  const auto* request = std::get_if<cli::Request>(&parsed);
  if (request == nullptr) return 0;
  FUZZ_CHECK(request->cie);
  if (request->action != cli::Request::Action::run) return 0;
  if (request->mode == cli::Mode::inside) {
    FUZZ_CHECK(!request->inside.file || (!request->inside.file->empty() && *request->inside.file != "-"));
    return 0;
  }
  FUZZ_CHECK(request->mode == cli::Mode::limits);
  const limits::LimitsRequest& limits = request->limits;
  FUZZ_CHECK(!limits.luminance_factors.empty());
  FUZZ_CHECK(limits.points >= 3 && limits.points <= colour::most_points);
  if (limits.luminance_factors.size() <= 2) check_limits(limits);
  return 0;
}
