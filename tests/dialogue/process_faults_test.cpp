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
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "other_user.hpp"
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

// A session of many calculations, typed at once.
std::string long_session() {
  std::string keys = "600\r";
  for (int i = 0; i < 30; ++i) keys += i % 2 == 0 ? "10.1\r" : "1-0.1\r";
  return keys + "3\r";
}

// The lines of the text (each up to its CR LF) that fit one after the other within the
// limit: a line that would cross it is left out whole, and a shorter one after it may
// still fit.
std::string whole_lines_within(const std::string& text, std::size_t limit) {
  std::string kept;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = text.substr(start, end + 2 - start);
    if (kept.size() + line.size() <= limit) kept += line;
  }
  return kept;
}

// "{path}" in the expected text stands for the results file's full path.
std::string with_path(std::string text, const std::string& path) {
  const std::size_t at = text.find("{path}");
  if (at != std::string::npos) text.replace(at, 6, path);
  return text;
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
  EXPECT_EQ(program.wait(), 1) << program.transcript();
  const std::string transcript = program.transcript();
  EXPECT_TRUE(first_box(transcript).starts_with("Unhandled Error #75\nLine: ")) << transcript;
  EXPECT_NE(transcript.find("Path/File access error"), std::string::npos);
  EXPECT_NE(transcript.find("l2 =-558.706"), std::string::npos);
  EXPECT_TRUE(transcript.ends_with("Press any key to continue\n")) << transcript;
  EXPECT_EQ(program.errors(), "optcolour: Results of 0 calculations: " + program.results_path() +
                                  "; 1 could not be written: File too large\n");
  // The line the limit cut is taken back: the file holds whole lines only.
  EXPECT_EQ(file_bytes(program.results_path()), whole_lines_within(record_for_600, limit));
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

// A reader slower than the program, on an output inherited non-blocking: the program
// waits for room instead of taking the full pipe for a failure.
TEST(NonBlockingOutput, AFullPipeIsWaitedFor) {
  RunningSetup setup;
  setup.output = RunningOutput::slow_non_blocking_pipe;
  RunningProgram program(setup);
  program.type(long_session());
  program.end_input();
  EXPECT_EQ(program.wait(), 0);
  EXPECT_EQ(program.errors(), "");
  EXPECT_GT(program.transcript().size(), 4096u);
  EXPECT_TRUE(program.transcript().ends_with("Press any key to continue\n"));
  const std::string results = file_bytes(program.results_path());
  EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 31 * 20);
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

struct LossCase {
  const char* name;
  std::function<void(const std::string& directory)> prepare;
  std::string keys;
  int exit_status;
  const char* errors;
};

// A record that did not reach the file is a failure of the run: status 1 and, since a
// transcript has no room for the note, one line on standard error that names the file
// and the system's reason. A run that lost nothing ends with 0, also after an error
// box answered No.
TEST(ResultsFileFault, ALostRecordIsStatusOneAndALineOnStandardError) {
  const LossCase cases[] = {
      {"directory in the way, answered No",
       [](const std::string& directory) { std::filesystem::create_directory(directory + "/dedazovo.dat"); },
       "n", 1, "optcolour: No results: {path} could not be opened: Is a directory\n"},
      {"full device, every line answered Yes",
       [](const std::string& directory) {
         std::filesystem::create_symlink("/dev/full", directory + "/dedazovo.dat");
       },
       "600\r" + answer_yes_to_a_whole_record + "3\r", 1,
       "optcolour: Results of 0 calculations: {path}; 1 could not be written: No space left on device\n"},
      {"full device, the first line answered No",
       [](const std::string& directory) {
         std::filesystem::create_symlink("/dev/full", directory + "/dedazovo.dat");
       },
       "600\rn", 1,
       "optcolour: Results of 0 calculations: {path}; 1 could not be written: No space left on device\n"},
      {"overflow answered No", {}, "9000000\rn", 0, ""},
      {"every record written", {}, "600\r10.1\r3\r", 0, ""},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunningSetup setup;
    setup.prepare = c.prepare;
    RunningProgram program(setup);
    program.type(c.keys);
    program.end_input();
    EXPECT_EQ(program.wait(), c.exit_status) << program.transcript();
    EXPECT_EQ(program.errors(), with_path(c.errors, program.results_path()));
  }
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

TEST(Killed, AtAnyMomentLeavesWholeLinesOfTheCompleteRun) {
  std::string complete;
  std::chrono::microseconds duration{};
  {
    RunningProgram program;
    const auto start = std::chrono::steady_clock::now();
    program.type(long_session());
    program.end_input();
    ASSERT_EQ(program.wait(), 0);
    duration = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    complete = file_bytes(program.results_path());
  }
  ASSERT_TRUE(complete.starts_with(record_for_600));
  ASSERT_EQ(std::count(complete.begin(), complete.end(), '\n'), 31 * 20);
  std::mt19937 random(20261213);
  std::uniform_int_distribution<long long> moment(0, duration.count());
  std::set<std::size_t> lengths;
  for (int run = 0; run < 40; ++run) {
    RunningProgram program;
    program.type(long_session());
    program.end_input();
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    kill(program.pid(), SIGKILL);
    program.wait();
    const std::string left = file_bytes(program.results_path());
    SCOPED_TRACE("run " + std::to_string(run) + ", " + std::to_string(left.size()) + " bytes");
    EXPECT_TRUE(complete.starts_with(left));
    // A SIGKILL cannot be caught: the one cut left is the kernel's own, which ends a write
    // to a file at the page it has filled when the kill arrives during a line that runs
    // into the next page.
    EXPECT_TRUE(left.empty() || left.ends_with("\r\n") || left.size() % 4096 == 0);
    lengths.insert(left.size());
  }
  // The moments fell at different points of the session, not all before or after it.
  EXPECT_GT(lengths.size(), 2u);
}

// Root may write into any directory: run as root, the program is started as the
// user nobody instead, for whom the permissions hold.
TEST(ResultsFileFault, ReadOnlyDirectoryIsPermissionDenied) {
  if (!program_runs_as_nobody_if_root()) {
    GTEST_SKIP() << "running as root, and the user nobody cannot start the program here";
  }
  RunningSetup setup;
  setup.prepare = [](const std::string& directory) { chmod(directory.c_str(), 0555); };
  setup.in_child = become_nobody_if_root;
  RunningProgram program(setup);
  program.type("y600\r" + answer_yes_to_a_whole_record + "3\r");
  program.end_input();
  EXPECT_EQ(program.wait(), 1);
  EXPECT_EQ(first_box(program.transcript()), "Unhandled Error #70\nLine: 3 (in main module)");
  EXPECT_EQ(program.errors(),
            "optcolour: No results: " + program.results_path() + " could not be opened: Permission denied\n");
  EXPECT_NE(program.transcript().find("l2 =-558.706"), std::string::npos);
}

TEST(ResultsFileFault, FullDeviceIsAPathFileAccessErrorForEveryLine) {
  RunningSetup setup;
  setup.prepare = [](const std::string& directory) {
    std::filesystem::create_symlink("/dev/full", directory + "/dedazovo.dat");
  };
  RunningProgram program(setup);
  program.type("600\r" + answer_yes_to_a_whole_record + "3\r");
  program.end_input();
  EXPECT_EQ(program.wait(), 1);
  const std::string transcript = program.transcript();
  EXPECT_EQ(first_box(transcript), "Unhandled Error #75\nLine: 86 (in main module)");
  std::size_t boxes = 0;
  for (std::size_t at = transcript.find("Unhandled Error #75"); at != std::string::npos;
       at = transcript.find("Unhandled Error #75", at + 1)) {
    ++boxes;
  }
  EXPECT_EQ(boxes, 20u);
  EXPECT_TRUE(transcript.ends_with("Press any key to continue\n")) << transcript;
}

// Moved away while the program runs, the file keeps every record, also those written
// after the move; what took its place is not written into, and nothing waits for it.
TEST(ResultsFileFault, ReplacedWhileRunningLosesNothingAndTouchesNotTheNewcomer) {
  const std::pair<const char*, std::function<void(const std::string&)>> newcomers[] = {
      {"directory", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"named pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
  };
  for (const auto& [name, put_in_place] : newcomers) {
    SCOPED_TRACE(name);
    RunningProgram program;
    program.type("600\r");
    ASSERT_TRUE(program.shows("l2 =-558.706"));
    const std::string moved = program.directory() + "/moved.dat";
    std::filesystem::rename(program.results_path(), moved);
    put_in_place(program.results_path());
    program.type("10.1\r3\r");
    program.end_input();
    ASSERT_TRUE(program.ends_within(std::chrono::seconds(20)));
    EXPECT_EQ(program.wait(), 0);
    EXPECT_EQ(program.transcript().find("Unhandled Error"), std::string::npos) << program.transcript();
    const std::string kept = file_bytes(moved);
    EXPECT_TRUE(kept.starts_with(record_for_600));
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 2 * 20);
    EXPECT_FALSE(std::filesystem::is_regular_file(program.results_path()));
  }
}

// A file system with no room left: mounted for the test where it runs as root, and
// filled before the program starts.
TEST(ResultsFileFault, FullFileSystemIsAPathFileAccessErrorAndTheDialogueGoesOn) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  std::string mounted;
  RunningSetup setup;
  setup.prepare = [&mounted](const std::string& directory) {
    if (mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k") != 0) return;
    mounted = directory;
    std::ofstream filler(directory + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) {
    }
  };
  {
    RunningProgram program(setup);
    if (mounted.empty()) {
      GTEST_SKIP() << "this machine lets no tmpfs be mounted here: " << std::strerror(errno);
    }
    program.type("600\r" + answer_yes_to_a_whole_record + "3\r");
    program.end_input();
    EXPECT_EQ(program.wait(), 1);
    EXPECT_EQ(first_box(program.transcript()), "Unhandled Error #75\nLine: 86 (in main module)")
        << program.transcript();
    EXPECT_EQ(program.errors(), "optcolour: Results of 0 calculations: " + program.results_path() +
                                    "; 1 could not be written: No space left on device\n");
    EXPECT_NE(program.transcript().find("l2 =-558.706"), std::string::npos);
    umount2(mounted.c_str(), MNT_DETACH);
  }
}

}  // namespace
}  // namespace optcolour::testing
