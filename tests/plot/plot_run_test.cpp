#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "file_bytes.hpp"
#include "killed_when_naming.hpp"
#include "launch.hpp"
#include "other_user.hpp"
#include "program_run.hpp"

namespace optcolour::testing {
namespace {

std::size_t line_count(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The picture goes to the file the arguments name, and nowhere else: no results file,
// nothing on the terminal.
TEST(PlotRun, WritesThePictureWhereAsked) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {{"plot", "600"}, {"optcolour-600.svg"}},
      {{"plot", "5.2E2"}, {"optcolour-5.2E2.svg"}},
      {{"plot", "600."}, {"optcolour-600.svg"}},
      {{"plot", "6E2"}, {"optcolour-6E2.svg"}},
      {{"plot"}, {"optcolour.svg"}},
      {{"plot", "-o", "a.svg", "700"}, {"a.svg"}},
      {{"plot", "-o", "Fig.SVG", "700"}, {"Fig.SVG"}},
      {{"plot", "-o", "figure", "700"}, {"figure"}},
      {{"plot", "--ab", "50"}, {"optcolour-ab.svg"}},
  };
  for (const Case& c : cases) {
    const CommandRun run = run_command(c.arguments);
    EXPECT_EQ(run.exit_status, 0) << c.files[0];
    EXPECT_EQ(run.files_left, c.files);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "");
  }
  const CommandRun to_output = run_command({"plot", "600", "-o", "-"});
  EXPECT_EQ(to_output.exit_status, 0);
  EXPECT_TRUE(to_output.files_left.empty());
  EXPECT_EQ(to_output.output.rfind("<?xml", 0), 0u);
  EXPECT_NE(to_output.output.find("x = 0.3597173"), std::string::npos);
  EXPECT_NE(to_output.output.find("classic built-in tables"), std::string::npos);

  // A reader that has all it wants and goes away ends the plot quietly.
  const CommandRun gone = run_command({"plot", "600", "-o", "-"}, CommandOutput::pipe_without_reader);
  EXPECT_EQ(gone.exit_status, 0);
  EXPECT_EQ(gone.errors, "");
}

// --cie draws the calculation on the CIE 1931 functions, and the caption says so; the
// data of that basis begin at 360 nm.
TEST(PlotRun, CieDrawsOnTheCieFunctions) {
  const CommandRun cie = run_command({"plot", "--cie", "600", "-o", "-"});
  EXPECT_EQ(cie.exit_status, 0);
  EXPECT_NE(cie.output.find("CIE 1931 2\u00b0, E"), std::string::npos);
  // The --cie dialogue's values for 600 nm: l = 489.994, middle x = .3443536.
  EXPECT_NE(cie.output.find("l = 489.994"), std::string::npos);
  EXPECT_NE(cie.output.find("x = 0.3443536"), std::string::npos);
  EXPECT_EQ(run_command({"plot", "--cie", "365", "-o", "-"}).exit_status, 0);
  const CommandRun below = run_command({"plot", "--cie", "359"});
  EXPECT_EQ(below.exit_status, 2);
  EXPECT_NE(below.errors.find("at least 360 nm"), std::string::npos) << below.errors;
}

// Numbers in their shortest text, wavelengths to the thousandth: no sixteen-digit tails
// where the dialogue would show them. Repeated --limits add up.
TEST(PlotRun, NumbersAsAFigureWantsThem) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> shown;
  } cases[] = {
      {{"plot", "600", "--illuminant", "C", "-o", "-"}, {"l1 = 555.445, l2 = -555.445", ">555.445<", ">-555.445<"}},
      {{"plot", "--limits", "8.3,0.1", "-o", "-"}, {">Y = 8.3<", ">Y = 0.1<", "at Y = 0.1, 8.3<"}},
      {{"plot", "--limits", "50", "--limits", "20", "-o", "-"}, {">Y = 20<", ">Y = 50<", "at Y = 20, 50<"}},
  };
  for (const auto& c : cases) {
    const CommandRun run = run_command(c.arguments);
    EXPECT_EQ(run.exit_status, 0) << c.arguments[1];
    for (const std::string& text : c.shown) EXPECT_NE(run.output.find(text), std::string::npos) << text;
    EXPECT_EQ(run.output.find("00000000"), std::string::npos) << c.arguments[1];
  }
}

// The picture scales: its drawing keeps its 800 × 920 viewBox, shown at that size or at
// the pixels --size asks for.
TEST(PlotRun, SizeSetsThePixelsTheDrawingScalesTo) {
  const struct {
    std::vector<std::string> arguments;
    const char* root;
  } cases[] = {
      {{"plot", "600", "-o", "-"}, R"(width="800" height="920" viewBox="0 0 800 920")"},
      {{"plot", "600", "-o", "-", "--size", "1600x1840"}, R"(width="1600" height="1840" viewBox="0 0 800 920")"},
      {{"plot", "--cie", "--size=400x300", "-o", "-"}, R"(width="400" height="300" viewBox="0 0 800 920")"},
  };
  for (const auto& c : cases) {
    const CommandRun run = run_command(c.arguments);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_NE(run.output.find(c.root), std::string::npos) << run.output.substr(0, 200);
  }
}

// Bad arguments: one line on standard error, exit status 2, no file.
TEST(PlotRun, BadArgumentsWriteNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"plot", "abc"}, {"plot", "300"}, {"plot", "-5"}, {"plot", "600", "700"},
      {"plot", "-o"},  {"plot", "-x"},  {"plot", "600", "-o", "a.svg", "-o", "b.svg"},
      {"plot", "600", "--size", "0x0"}, {"plot", "600", "--size", "800"},
      // The picture is SVG: a name that promises another format is refused.
      {"plot", "600", "-o", "fig.png"}, {"plot", "-o", "fig.svg.pdf"}, {"plot", "--limits", "50", "-o", "a/b.svgz"},
  };
  for (const auto& arguments : cases) {
    const CommandRun run = run_command(arguments);
    EXPECT_EQ(run.exit_status, 2) << arguments[1];
    EXPECT_EQ(line_count(run.errors), 1u) << run.errors;
    EXPECT_EQ(run.errors.rfind("optcolour plot: ", 0), 0u) << run.errors;
    EXPECT_TRUE(run.files_left.empty()) << arguments[1];
    EXPECT_EQ(run.output, "");
  }
}

// --ab draws a picture of its own: what it cannot be drawn with, and lightnesses
// without a limit, are refused in one line that says so.
TEST(PlotRun, AbSaysWhatItCannotDraw) {
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"plot", "600", "--ab", "50"},
       "optcolour plot: --ab draws the a*b* sections alone, not with a wavelength ('600'); draw them one at a "
       "time (see optcolour plot --help)\n"},
      {{"plot", "--ab", "50", "--limits", "50"},
       "optcolour plot: --ab draws the a*b* sections alone, not with --limits; draw them one at a time (see "
       "optcolour plot --help)\n"},
      {{"plot", "--ab", "0"},
       "optcolour plot: --ab needs lightnesses L* from 0.00001 to 99.99999, separated by commas, not '0' (see "
       "optcolour plot --help)\n"},
      {{"plot", "--ab", "20,,80"},
       "optcolour plot: --ab needs lightnesses L* from 0.00001 to 99.99999, separated by commas, not '20,,80' (see "
       "optcolour plot --help)\n"},
      {{"plot", "--ab", "50,100"},
       "optcolour plot: --ab needs lightnesses L* from 0.00001 to 99.99999, separated by commas, not '50,100' (see "
       "optcolour plot --help)\n"},
      {{"plot", "--ab", "nan"},
       "optcolour plot: --ab needs lightnesses L* from 0.00001 to 99.99999, separated by commas, not 'nan' (see "
       "optcolour plot --help)\n"},
  };
  for (const auto& c : cases) {
    const CommandRun run = run_command(c.arguments);
    EXPECT_EQ(run.exit_status, 2) << c.message;
    EXPECT_EQ(run.errors, c.message);
    EXPECT_TRUE(run.files_left.empty()) << c.message;
    EXPECT_EQ(run.output, "");
  }
}

// A file that cannot be written: the path and the system's message, exit status 1, and
// nothing left of the attempt; the same for a standard output that takes nothing.
TEST(PlotRun, AnUnwritableFileLeavesNothingBehind) {
  const CommandRun missing = run_command({"plot", "600", "-o", "no/such/dir.svg"});
  EXPECT_EQ(missing.exit_status, 1);
  EXPECT_EQ(missing.errors,
            "optcolour plot: no/such/dir.svg: No such file or directory\n");
  EXPECT_TRUE(missing.files_left.empty());
  // A name is shown as every message shows one: escaped, and cut after 60 bytes.
  const CommandRun hostile = run_command({"plot", "600", "-o", "no/\x1b]0;title\a\xc3\xa9/" + std::string(100, 'x')});
  EXPECT_EQ(hostile.exit_status, 1);
  EXPECT_EQ(hostile.errors, "optcolour plot: no/\\x1b]0;title\\x07\\xc3\\xa9/" + std::string(44, 'x') +
                                "...: No such file or directory\n");

  const CommandRun in_the_way =
      run_command({"plot", "600"}, CommandOutput::file, [](const std::string& directory) {
        std::filesystem::create_directory(directory + "/optcolour-600.svg");
      });
  EXPECT_EQ(in_the_way.exit_status, 1);
  EXPECT_EQ(in_the_way.errors, "optcolour plot: optcolour-600.svg: Is a directory\n");
  EXPECT_EQ(in_the_way.files_left, std::vector<std::string>{"optcolour-600.svg"});

  const CommandRun full = run_command({"plot", "600", "-o", "-"}, CommandOutput::full_device);
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_EQ(full.errors,
            "optcolour plot: cannot write the picture to standard output: No space left on device\n");
}

// A file the user may not write is refused, not replaced, even where the directory
// would let a new file take its name.
TEST(PlotRun, AReadOnlyFileIsRefused) {
  if (!program_runs_as_nobody_if_root()) {
    GTEST_SKIP() << "running as root, and the user nobody cannot start the program here";
  }
  char pattern[] = "/tmp/optcolour-read-only-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  ASSERT_EQ(chmod(directory.c_str(), 0777), 0);
  const std::string file = directory + "/kept.svg";
  std::ofstream(file) << "kept";
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  Launch plot;
  plot.arguments = {"plot", "600", "-o", "kept.svg"};
  plot.directory = directory;
  plot.input = Stream::read_from("/dev/null");
  plot.errors = Stream::write_to(directory + ".err");
  plot.in_child = become_nobody_if_root;

  EXPECT_EQ(wait_for_end(launch(plot)), 1);
  EXPECT_EQ(file_bytes(directory + ".err"), "optcolour plot: kept.svg: Permission denied\n");
  EXPECT_EQ(file_bytes(file), "kept");
  struct stat status {};
  EXPECT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0444u);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"kept.svg"});
  std::filesystem::remove_all(directory);
  std::filesystem::remove(directory + ".err");
}

// Killed at the last step, when the finished picture is to get its name, the program
// leaves no file of its own behind: nothing, or the old picture alone.
TEST(PlotRun, KilledBeforeNamingTheFileLeavesNothing) {
  struct Case {
    const char* about;
    std::function<void(const std::string&)> prepare;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {"a new file", {}, {}},
      {"an old picture",
       [](const std::string& directory) { std::ofstream(directory + "/optcolour-600.svg") << "old"; },
       {"optcolour-600.svg"}},
  };
  for (const Case& c : cases) {
    const CommandRun run =
        run_command({"plot", "600"}, CommandOutput::file, c.prepare, kill_when_naming_a_file);
    if (run.exit_status == 125) GTEST_SKIP() << "the system takes no system-call filter here";
    EXPECT_EQ(run.exit_status, 128 + SIGSYS) << c.about;
    EXPECT_EQ(run.files_left, c.files) << c.about;
  }
}

}  // namespace
}  // namespace optcolour::testing
