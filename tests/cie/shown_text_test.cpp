#include "cie/shown_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "output/refusal.hpp"

namespace optcolour::cie {
namespace {

// A basis escapes and cuts names as the program's refusals do, byte for byte: every
// byte value, and names to either side of the cut.
TEST(ShownText, IsTheRefusalsOwnEscapeAndCut) {
  std::string every_byte;
  for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  for (std::size_t start = 0; start < every_byte.size(); start += 50) {
    const std::string piece = every_byte.substr(start, 50);
    EXPECT_EQ(shown(piece), output::shown(piece)) << start;
    EXPECT_EQ(quoted(piece, 60), output::quoted(piece)) << start;
  }
  for (const std::size_t length : {59u, 60u, 61u, 200u}) {
    const std::string name(length, '\xe9');
    EXPECT_EQ(shown(name), output::shown(name)) << length;
    EXPECT_EQ(quoted(name, 60), output::quoted(name)) << length;
  }
  EXPECT_EQ(shown("lamp\x1b[2J.csv"), "lamp\\x1b[2J.csv");
}

}  // namespace
}  // namespace optcolour::cie
