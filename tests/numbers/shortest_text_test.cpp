#include "numbers/shortest_text.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace optcolour::numbers {
namespace {

// The shortest text in the number's own precision: a float widened to double is a
// different number and gets its own, longer text.
TEST(ShortestText, ReadsBackToTheNumberInItsOwnPrecision) {
  EXPECT_EQ(shortest_text(0.1f), "0.1");
  EXPECT_EQ(shortest_text(static_cast<double>(0.1f)), "0.10000000149011612");
  EXPECT_EQ(shortest_text(0.1), "0.1");
  EXPECT_EQ(shortest_text(600.0f), "600");
  EXPECT_EQ(shortest_text(555.445f), "555.445");
  EXPECT_EQ(shortest_text(8.3), "8.3");
  EXPECT_EQ(shortest_text(1e-07), "1e-07");
  EXPECT_EQ(shortest_text(2), "2");
  EXPECT_EQ(shortest_text(std::numeric_limits<double>::quiet_NaN()), "nan");
  std::string line = "x=";
  append_shortest_text(line, 99.999999);
  EXPECT_EQ(line, "x=99.999999");
}

}  // namespace
}  // namespace optcolour::numbers
