// `inside` on any input: the bytes are the file it reads. It ends with status 0, or 2
// for a line it refuses, and every row it wrote ends with eight cells: the colour's three
// numbers, true or false, and either no ratio and no limit, or a ratio whose size agrees
// with the judgement (inside exactly when it is at most 1) and a limit that is a
// chromaticity; the white point alone has a ratio of 0 and no limit.
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "fuzz_check.hpp"
#include "fuzz_input.hpp"
#include "inside/inside_mode.hpp"
#include "output/writer.hpp"

using namespace optcolour;

namespace {

std::vector<std::string_view> cells_of(std::string_view row) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (std::size_t comma; (comma = row.find(',', start)) != std::string_view::npos; start = comma + 1) {
    cells.push_back(row.substr(start, comma - start));
  }
  cells.push_back(row.substr(start));
  return cells;
}

double number_of(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  FUZZ_CHECK(error == std::errc() && end == text.data() + text.size());
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto basis = cie::built_in_basis();
  std::FILE* input = std::tmpfile();
  std::FILE* rows = std::tmpfile();
  std::fwrite(data, 1, size, input);
  std::fflush(input);
  std::rewind(input);
  int status = 0;
  {
    output::Writer out(fileno(rows));
    status = inside::filter_colours(fileno(input), "fuzz", *basis->object_colours(), basis->facts().table_name,
                                    output::RowFormat::csv, out);
  }
  FUZZ_CHECK(status == 0 || status == 2);
  const std::string text = fuzz::contents(rows);
  // The header ends with the program's own columns, after those a header passes through.
  const std::size_t header_end = text.find('\n');
  FUZZ_CHECK(header_end != std::string::npos);
  FUZZ_CHECK((text.substr(0, header_end + 1) == inside::inside_header() ||
              text.substr(0, header_end + 1).ends_with(std::string(",").append(inside::inside_header()))));
  std::string_view rest = std::string_view(text).substr(header_end + 1);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    FUZZ_CHECK(end != std::string_view::npos);
    const std::vector<std::string_view> all_cells = cells_of(rest.substr(0, end));
    rest.remove_prefix(end + 1);
    // The program's own eight cells are the last: the basis's name has no comma.
    FUZZ_CHECK(all_cells.size() >= 8);
    const std::vector<std::string_view> cells(all_cells.end() - 8, all_cells.end());
    const double Y = number_of(cells[2]);
    FUZZ_CHECK(cells[3] == "true" || cells[3] == "false");
    if (cells[4].empty()) {
      FUZZ_CHECK(!(Y > 0 && Y < 100) && cells[3] == "false" && cells[5].empty() && cells[6].empty());
      continue;
    }
    const double ratio = number_of(cells[4]);
    FUZZ_CHECK(ratio >= 0 && (cells[3] == "true") == (ratio <= 1));
    if (cells[5].empty()) {
      FUZZ_CHECK(ratio == 0 && cells[6].empty());
      continue;
    }
    const double x = number_of(cells[5]);
    const double y = number_of(cells[6]);
    FUZZ_CHECK(x > 0 && y > 0 && x + y <= 1);
  }
  std::fclose(input);
  std::fclose(rows);
  return 0;
}
