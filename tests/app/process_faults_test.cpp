// What the world does to a running calculator, each in a directory of its own: limits
// and full file systems under the results file, the file taken away while it runs,
// odd standard descriptors, and SIGKILL at any moment. Real processes, files and
// devices; the program's end, the error boxes it shows and what reached the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "running_program.hpp"
#include "worked_examples.hpp"

namespace optcolour::testing {
namespace {

using namespace std::chrono_literals;

const std::string answer_yes_to_a_whole_record(20, 'y');

// The first error box of the transcript: its code line and listing line.
std::string first_box(const std::string& transcript) {
  const std::size_t at = transcript.find("Unhandled Error #");
  if (at == std::string::npos) return "";
  const std::size_t first_end = transcript.find('\n', at);
  return transcript.substr(at, transcript.find('\n', first_end + 1) - at);
}

TEST(FileSizeLimit, AWriteBeyondItIsAnErrorBoxAndTheDialogueGoesOn) {
  constexpr rlim_t limit = 200;
  RunningSetup setup;
  setup.in_child = [] {
    const rlimit file_size{limit, limit};
    setrlimit(RLIMIT_FSIZE, &file_size);
  };
  RunningProgram program(setup);
  program.type("600\r" + answer_yes_to_a_whole_record + "3\r");
  program.end_input();
  EXPECT_EQ(program.wait(), 0) << program.transcript();
  const std::string transcript = program.transcript();
  EXPECT_TRUE(first_box(transcript).starts_with("Unhandled Error #75\nLine: ")) << transcript;
  EXPECT_NE(transcript.find("Path/File access error"), std::string::npos);
  EXPECT_NE(transcript.find("l2 =-558.706"), std::string::npos);
  EXPECT_TRUE(transcript.ends_with("Press any key to continue\n")) << transcript;
  // Up to the limit the record went out as it was written.
  EXPECT_EQ(file_bytes(program.results_path()), record_for_600.substr(0, limit));
}

TEST(NonBlockingInput, NothingYetIsWaitedForOnlyTheEndEnds) {
  RunningSetup setup;
  setup.input = RunningInput::non_blocking_pipe;
  RunningProgram program(setup);
  std::this_thread::sleep_for(100ms);
  program.type("600\r");
  ASSERT_TRUE(program.shows("l2 =-558.706")) << program.transcript();
  std::this_thread::sleep_for(100ms);
  program.type("3\r");
  program.end_input();
  EXPECT_EQ(program.wait(), 0);
  EXPECT_TRUE(program.transcript().ends_with("Press any key to continue\n")) << program.transcript();
  EXPECT_EQ(file_bytes(program.results_path()), record_for_600);
}

TEST(ClosedInput, IsTheEndOfInputBeforeTheFirstWavelength) {
  RunningSetup setup;
  setup.input = RunningInput::closed;
  RunningProgram program(setup);
  EXPECT_EQ(program.wait(), 0);
  EXPECT_NE(program.transcript().find("Eingabe der Grenzwellenl"), std::string::npos) << program.transcript();
  EXPECT_EQ(program.errors(), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(program.results_path()));
  EXPECT_EQ(file_bytes(program.results_path()), "");
}

struct OutputCase {
  const char* name;
  RunningOutput output;
  int exit_status;
  const char* errors;
  const char* results;  // what reached the results file
};

// A reader that went away, or output closed before the start (which /dev/null then
// takes), is an end like any other; an output that fails otherwise is an error.
TEST(StandardOutputFault, OnlyAFailureOtherThanAGoneReaderIsAnError) {
  const OutputCase cases[] = {
      {"full device", RunningOutput::full_device, 1,
       "optcolour: cannot write the screen to standard output: No space left on device\n", ""},
      {"pipe without reader", RunningOutput::pipe_without_reader, 0, "", ""},
      {"closed", RunningOutput::closed, 0, "", record_for_600.c_str()},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunningSetup setup;
    setup.output = c.output;
    RunningProgram program(setup);
    program.type("600\r3\r");
    program.end_input();
    EXPECT_EQ(program.wait(), c.exit_status);
    EXPECT_EQ(program.errors(), c.errors);
    EXPECT_EQ(file_bytes(program.results_path()), c.results);
  }
}

}  // namespace
}  // namespace optcolour::testing
