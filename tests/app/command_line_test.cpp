/*
 * Tests the command-line front end. command_line_answer either gives a text and an exit status for
 * help, for the version and for a refused argument, or gives no answer at all when the calculator
 * is to run. cie_requested tells whether "--cie" asks for the CIE calculator. Each unit case goes
 * through answer_for. One test runs the built program through a shell in a temporary directory, to
 * check that a refusal writes only to standard error and leaves an earlier results file as it was.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace optcolour::app {
namespace {

std::optional<CommandLineAnswer> answer_for(std::vector<const char*> arguments) {
  // The parser receives argv as main does, so element zero is the program name and the tested
  // arguments follow it.
  arguments.insert(arguments.begin(), "optcolour");
  return command_line_answer(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, HelpAndVersionAnswerInEitherSpelling) {
  // The first of help and version wins: {"-h", "--version"} answers with the help text, and {"-V",
  // "-h"} answers with the version line.
  for (const auto& arguments : std::vector<std::vector<const char*>>{{"--help"}, {"-h"}, {"-h", "--version"}}) {
    const auto help = answer_for(arguments);
    ASSERT_TRUE(help.has_value());
    EXPECT_EQ(help->exit_status, 0);
    for (const char* named : {"Usage: optcolour", "dedazovo.dat", "full path", "NO_COLOR", "COLORTERM",
                              "Exit status"}) {
      EXPECT_NE(help->text.find(named), std::string::npos) << named;
    }
  }
  for (const auto& arguments : std::vector<std::vector<const char*>>{{"--version"}, {"-V"}, {"-V", "-h"}}) {
    const auto version = answer_for(arguments);
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->text, "optcolour 1.0.0\n");
    EXPECT_EQ(version->exit_status, 0);
  }
  // With no arguments there is no answer, which is also the case for "--cie", where the calculator
  // starts.
  EXPECT_FALSE(answer_for({}).has_value());
}

TEST(CommandLine, AnArgumentItDoesNotKnowIsNamedWithStatus2) {
  struct RefusalCase {
    std::vector<const char*> arguments;
    const char* line;
  };
  // An unknown option is named even when a known one follows it ("-x" before "--help"). A stray
  // operand after --help is refused too. A lone "-" counts as an argument, not an option, and
  // matching is case-sensitive ("--HELP").
  const RefusalCase cases[] = {
      {{"--bogus"}, "optcolour: unknown option '--bogus'; see 'optcolour --help'\n"},
      {{"-x", "--help"}, "optcolour: unknown option '-x'; see 'optcolour --help'\n"},
      {{"--help", "600"}, "optcolour: unexpected argument '600'; see 'optcolour --help'\n"},
      {{"-"}, "optcolour: unexpected argument '-'; see 'optcolour --help'\n"},
      {{"--HELP"}, "optcolour: unknown option '--HELP'; see 'optcolour --help'\n"},
  };
  for (const auto& c : cases) {
    const auto answer = answer_for(c.arguments);
    ASSERT_TRUE(answer.has_value()) << c.line;
    EXPECT_EQ(answer->text, c.line);
    EXPECT_EQ(answer->exit_status, 2);
  }
}

// The whole program: the line goes to standard error, nothing to standard output, and
// the results file of an earlier run is left as it was.
TEST(CommandLine, TheProgramRefusesAnUnknownArgumentAndDoesNothingElse) {
  char pattern[] = "/tmp/optcolour-arguments-XXXXXX";
  const std::filesystem::path directory = mkdtemp(pattern);
  std::ofstream(directory / "dedazovo.dat") << "earlier results";
  // The piped input is a whole dialogue run, so out would only fill, or dedazovo.dat only change,
  // if the program went on past the refusal.
  const std::string command = "cd " + directory.string() + " && printf '600\\r3\\r' | " OPTCOLOUR_PROGRAM
                              " --bogus >out 2>err";
  const int status = std::system(command.c_str());
  const auto contents = [&](const char* name) {
    std::ifstream in(directory / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(contents("err"), "optcolour: unknown option '--bogus'; see 'optcolour --help'\n");
  EXPECT_EQ(contents("out"), "");
  EXPECT_EQ(contents("dedazovo.dat"), "earlier results");
  std::filesystem::remove_all(directory);
}

// "--cie" starts the calculator, on the CIE 1931 functions; --help says so.
TEST(CommandLine, CieStartsTheCalculatorOnTheCieFunctions) {
  std::vector<const char*> cie{"optcolour", "--cie"};
  // Only the exact spelling "--cie" counts; "-cie" and "cie" leave cie_requested false.
  std::vector<const char*> classic{"optcolour", "-cie", "cie"};
  EXPECT_TRUE(cie_requested(static_cast<int>(cie.size()), cie.data()));
  EXPECT_FALSE(cie_requested(static_cast<int>(classic.size()), classic.data()));
  // "--cie" gets no answer from command_line_answer, so it never ends the program early, yet the
  // help text must still mention it.
  EXPECT_FALSE(answer_for({"--cie"}).has_value());
  EXPECT_NE(answer_for({"--help"})->text.find("--cie"), std::string::npos);
}

}  // namespace
}  // namespace optcolour::app
