#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace optcolour::app {
namespace {

std::optional<std::string> answer_for(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "optcolour");
  return command_line_answer(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, HelpAndVersionAnswerOtherArgumentsAreIgnored) {
  const auto help = answer_for({"--help"});
  ASSERT_TRUE(help.has_value());
  EXPECT_NE(help->find("dedazovo.dat"), std::string::npos);
  EXPECT_NE(help->find("Usage: optcolour"), std::string::npos);

  EXPECT_EQ(answer_for({"--version"}), "optcolour 1.0.0\n");
  EXPECT_EQ(answer_for({"ignored", "--version"}), "optcolour 1.0.0\n");

  EXPECT_FALSE(answer_for({}).has_value());
  EXPECT_FALSE(answer_for({"600", "-x"}).has_value());
}

// "--cie" starts the calculator, on the CIE 1931 functions; --help says so.
TEST(CommandLine, CieStartsTheCalculatorOnTheCieFunctions) {
  std::vector<const char*> cie{"optcolour", "--cie"};
  std::vector<const char*> classic{"optcolour", "-cie", "cie"};
  EXPECT_TRUE(cie_requested(static_cast<int>(cie.size()), cie.data()));
  EXPECT_FALSE(cie_requested(static_cast<int>(classic.size()), classic.data()));
  EXPECT_FALSE(answer_for({"--cie"}).has_value());
  EXPECT_NE(answer_for({"--help"})->find("--cie"), std::string::npos);
}

}  // namespace
}  // namespace optcolour::app
