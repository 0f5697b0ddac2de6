// The whole program on a standard output it cannot write, for each way it makes one:
// a reader that went away is a quiet end, a full device or a descriptor closed before
// the start an error with one line on standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "running_program.hpp"

namespace optcolour::testing {
namespace {

struct EndCase {
  const char* output_name;
  RunningOutput output;
  int exit_status;
  const char* system_message;  // after "cannot write ... to standard output: "; none when empty
};

struct Maker {
  std::vector<std::string> arguments;
  const char* errors_start;  // the message up to the system's
};

TEST(StandardOutputEnd, AGoneReaderIsAQuietEndAnUnwritableOutputAnError) {
  const Maker makers[] = {
      {{"table", "380", "760", "0.1"}, "optcolour table: cannot write the table to standard output: "},
      {{"plot", "600", "-o", "-"}, "optcolour plot: cannot write the picture to standard output: "},
      {{"--help"}, "optcolour: cannot write the help to standard output: "},
  };
  const EndCase ends[] = {
      {"pipe without reader", RunningOutput::pipe_without_reader, 0, ""},
      {"full device", RunningOutput::full_device, 1, "No space left on device"},
      {"closed", RunningOutput::closed, 1, "Bad file descriptor"},
  };
  for (const Maker& maker : makers) {
    for (const EndCase& end : ends) {
      SCOPED_TRACE(maker.arguments.front() + ", " + end.output_name);
      RunningSetup setup;
      setup.arguments = maker.arguments;
      setup.output = end.output;
      RunningProgram program(setup);
      program.end_input();
      EXPECT_EQ(program.wait(), end.exit_status);
      const std::string expected =
          *end.system_message ? std::string(maker.errors_start) + end.system_message + "\n" : "";
      EXPECT_EQ(program.errors(), expected);
    }
  }
}

}  // namespace
}  // namespace optcolour::testing
