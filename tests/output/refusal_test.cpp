#include "output/refusal.hpp"

#include <gtest/gtest.h>

#include <string>

namespace optcolour::output {
namespace {

// One quoted() for every refusal: an argument, a name, a bad line of a file (cut
// shorter). Every byte that is not printable ASCII is escaped, and the cut comes after
// `longest` bytes of the text, never inside an escape.
TEST(Quoted, EscapesEveryByteAndCutsAfterTheBytesAsked) {
  const struct {
    std::string text;
    std::size_t longest;
    std::string quoted;
  } cases[] = {
      {"--a\nb", longest_shown, "'--a\\nb'"},
      {"D6\x01", longest_shown, "'D6\\x01'"},
      {"500,x", 40, "'500,x'"},
      {"500,xyz", 5, "'500,x...'"},
      {"\xe9\xe9", 1, "'\\xe9...'"},
      {std::string(60, 'a'), longest_shown, "'" + std::string(60, 'a') + "'"},
      {std::string(61, 'a'), longest_shown, "'" + std::string(60, 'a') + "...'"},
      {"tab\there", longest_shown, "'tab\\there'"},
  };
  for (const auto& c : cases) EXPECT_EQ(quoted(c.text, c.longest), c.quoted) << c.quoted;
}

// Every refusal of the command line has one shape, whatever the mode and the problem.
TEST(RefusalLine, NamesTheModeAndPointsToItsHelp) {
  EXPECT_EQ(refusal_line("table", "unknown illuminant " + quoted("D6\x01")),
            "optcolour table: unknown illuminant 'D6\\x01' (see optcolour table --help)\n");
  EXPECT_EQ(refusal_line("", "unknown option '--x'"), "optcolour: unknown option '--x' (see optcolour --help)\n");
}

}  // namespace
}  // namespace optcolour::output
