#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "output/writer.hpp"

namespace optcolour::testing {

// What a mode's writer puts out, read back from the file it went to:
//   written_by([&](output::Writer& out) { return write_limits(request, solid, basis, out); })
// The writer must end with status 0.
template <typename Write>
std::string written_by(const Write& write) {
  std::FILE* file = std::tmpfile();
  output::Writer out(fileno(file));
  EXPECT_EQ(write(out), 0);
  std::rewind(file);
  std::string text;
  char bytes[4096];
  for (std::size_t count; (count = std::fread(bytes, 1, sizeof bytes, file)) > 0;) text.append(bytes, count);
  std::fclose(file);
  return text;
}

// A cell of a written row as the number it reads back to; a cell that is not all of one
// number fails the test.
inline double number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

}  // namespace optcolour::testing
