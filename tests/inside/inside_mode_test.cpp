// `inside`: the rows of single colours, the lines it reads, and
// the program as a filter (it answers each line before it waits for the next, stops at
// a line that is not a colour, and ends as its output allows).
#include "inside/inside_mode.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "colour/hue_ray.hpp"
#include "file_bytes.hpp"
#include "launch.hpp"
#include "inside/colour_line.hpp"
#include "program_run.hpp"
#include "running_program.hpp"

namespace optcolour::inside {
namespace {

const colour::ObjectColourSolid& cie1931_e() {
  static const auto basis = cie::built_in_basis();
  return *basis->object_colours();
}

// A row: the input's numbers, the judgement, and empty cells where there is no value.
TEST(InsideRows, CellsInOrderWithEmptyForNoValue) {
  colour::LimitFinder limits(cie1931_e());
  std::string line;
  InsideRows(output::RowFormat::csv, "CIE 1931 2°/E").append(limits, {0.3, 0.3, 0}, {}, line);
  EXPECT_EQ(line, "0.3,0.3,0,false,,,,CIE 1931 2°/E\n");
  const colour::ExtendedChromaticity white = colour::chromaticity_of(cie1931_e().white());
  line.clear();
  InsideRows(output::RowFormat::csv, "CIE 1964 10°/file a, b.csv")
      .append(limits, {stored_double(white.x), stored_double(white.y), 20}, {}, line);
  EXPECT_TRUE(line.ends_with(",20,true,0,,,\"CIE 1964 10°/file a, b.csv\"\n")) << line;
  EXPECT_EQ(inside_header(), "x,y,Y,inside,ratio,limit_x,limit_y,basis\n");
}

// The same rows as JSON Lines, with the columns a header passed through first: their
// cells are text, the program's own numbers, booleans and null.
TEST(InsideRows, JsonLinesWithThePassedColumnsFirst) {
  colour::LimitFinder limits(cie1931_e());
  const std::vector<std::string> passed_names = {"name", "note"};
  const InsideRows rows(output::RowFormat::json_lines, "CIE 1931 2°/A", passed_names);
  EXPECT_EQ(rows.header(), "");
  EXPECT_EQ(InsideRows(output::RowFormat::csv, "", passed_names).header(),
            "name,note,x,y,Y,inside,ratio,limit_x,limit_y,basis\n");
  std::string line;
  const std::vector<std::string> cells = {"s \"1\"", "7"};
  rows.append(limits, {0.3, 0.3, 150}, cells, line);
  EXPECT_EQ(line,
            "{\"name\":\"s \\\"1\\\"\",\"note\":\"7\",\"x\":0.3,\"y\":0.3,\"Y\":150,\"inside\":false,"
            "\"ratio\":null,\"limit_x\":null,\"limit_y\":null,\"basis\":\"CIE 1931 2°/A\"}\n");
}

// Each line read after a first colour line, so that none of them is a header.
TEST(ColourLines, ThreeNumbersNothingOrAnythingElse) {
  using Kind = ColourLine::Kind;
  const struct {
    const char* line;
    Kind kind;
  } cases[] = {
      {"0.31 0.33 50", Kind::colour},       {"0.31,0.33,50", Kind::colour},
      {"0.31\t0.33\t50\r", Kind::colour},   {" 0.31 , 0.33 ,\t50 # grey", Kind::colour},
      {"3.1e-1 3.3E-1 5e1", Kind::colour},  {"-0.5 2 -1", Kind::colour},
      {"0.3,0.3,50,", Kind::colour},
      {"", Kind::nothing},                  {"   \t", Kind::nothing},
      {"# x y Y", Kind::nothing},           {"x,y,Y", Kind::other},
      {"0.3 0.3", Kind::other},             {"0.3 0.3 50 1", Kind::other},
      {"0.3 abc 50", Kind::other},          {"0.3 0.3 nan", Kind::other},
      {"0.3 0.3 inf", Kind::other},         {"0.3;0.3;50", Kind::other},
      {"+0.3 0.3 50", Kind::other},         {"0.3 0.3 50x", Kind::other},
      {"0,3 0,3 50", Kind::other},
  };
  for (const auto& c : cases) {
    ColourLines lines({own_columns().begin(), own_columns().end()});
    ASSERT_EQ(lines.read("0.3 0.3 20").kind, ColourLine::Kind::colour);
    EXPECT_EQ(lines.read(c.line).kind, c.kind) << c.line;
  }
  ColourLines lines({own_columns().begin(), own_columns().end()});
  const ColourLine read = lines.read("0.25,0.5 ,75");
  EXPECT_EQ(read.colour.x, 0.25);
  EXPECT_EQ(read.colour.y, 0.5);
  EXPECT_EQ(read.colour.Y, 75);
}

// A header that names x, y and Y says where they are, in any order; its other columns
// pass through, except the program's own, whose new values are written instead.
TEST(ColourLines, AHeaderNamesTheColumns) {
  const struct {
    const char* header;
    const char* line;
    TypedColour colour;
    std::vector<std::string> passed_names;
    std::vector<std::string> passed_cells;
  } cases[] = {
      {"x y Y", "0.3 0.4 50", {0.3, 0.4, 50}, {}, {}},
      {"name,Y,x,y", "\"s 1, left\",50,0.3,0.4", {0.3, 0.4, 50}, {"name"}, {"s 1, left"}},
      {"Y y x name note", "50 0.4 0.3 s1", {0.3, 0.4, 50}, {"name", "note"}, {"s1", ""}},
      {"x,y,Y,inside,ratio,limit_x,limit_y,basis,id", "0.3,0.4,50,true,0.2,0.5,0.5,E,7", {0.3, 0.4, 50}, {"id"},
       {"7"}},
      // A title that names no column: the lines are x y Y.
      {"colours of March", "0.3 0.4 50", {0.3, 0.4, 50}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    ColourLines lines({own_columns().begin(), own_columns().end()});
    lines.read(c.header);
    const ColourLine read = lines.read(c.line);
    ASSERT_EQ(read.kind, ColourLine::Kind::colour) << read.problem;
    EXPECT_EQ(read.colour.x, c.colour.x);
    EXPECT_EQ(read.colour.y, c.colour.y);
    EXPECT_EQ(read.colour.Y, c.colour.Y);
    EXPECT_EQ(lines.passed_names(), c.passed_names);
    EXPECT_EQ(lines.passed_cells(), c.passed_cells);
  }
  const struct {
    const char* header;
    const char* line;
    const char* problem;
  } refused[] = {
      {"x,y,L", "", "a header that names columns names x, y and Y"},
      {"x y Y x", "", "a header names x twice"},
      {"name x y Y", "a 0.3 0.3 50 extra", "5 fields where the header names 4"},
      {"name x y Y", "a 0.3 0.3", "not three numbers x y Y"},
      {"name x y Y", "a 0.3 0.3 5O", "not three numbers x y Y"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.header);
    ColourLines lines({own_columns().begin(), own_columns().end()});
    ColourLine read = lines.read(c.header);
    if (*c.line != '\0') read = lines.read(c.line);
    EXPECT_EQ(read.kind, ColourLine::Kind::other);
    EXPECT_EQ(read.problem, c.problem);
  }
}

// The whole program on a file: comments, blank lines and a first header line pass; a
// line that is not a colour ends the run with FILE:LINE on standard error and status 2,
// the rows before it written.
TEST(InsideProgram, StopsAtTheFirstLineThatIsNotAColour) {
  const struct {
    const char* name;
    std::string text;
    int rows;
    std::string error;
  } cases[] = {
      {"all colours", "x,y,Y\n# a comment\n\n0.3 0.3 50\r\n0.4,0.4,20\n0.3 0.3 0", 3, ""},
      {"two numbers", "0.3 0.3 50\n0.3 0.3\n0.3 0.3 20\n", 1,
       "optcolour inside: colours.txt:2: not three numbers x y Y: '0.3 0.3'\n"},
      {"a second header", "x y Y\n0.3 0.3 50\nx y Y\n", 1,
       "optcolour inside: colours.txt:3: not three numbers x y Y: 'x y Y'\n"},
      {"four numbers", "# first\n0.3 0.3 20\n0.3 0.3 50 7\n", 1,
       "optcolour inside: colours.txt:3: not three numbers x y Y: '0.3 0.3 50 7'\n"},
      {"a control character", "0.3 0.3 20\n0.3\x1b 0.3 50\n", 1,
       "optcolour inside: colours.txt:2: not three numbers x y Y: '0.3\\x1b 0.3 50'\n"},
      {"a first line that holds a number is no header", "0.45 0.41 3O\n0.31 0.32 50\n", 0,
       "optcolour inside: colours.txt:1: not three numbers x y Y: '0.45 0.41 3O'\n"},
      {"a decimal comma", "0,31 0,32 50\n", 0,
       "optcolour inside: colours.txt:1: a decimal comma: numbers are written with a decimal point (0.31), and a comma "
       "separates fields: '0,31 0,32 50'\n"},
      {"a byte-order mark", "\xEF\xBB\xBF" "0.3 0.3 50\n0.3 0.3 20\n", 2, ""},
      {"a byte-order mark before a header", "\xEF\xBB\xBFx,y,Y\n0.3,0.3,50\n", 1, ""},
      {"Y within a millionth of 0 and 100", "0.3 0.3 1e-7\n0.3 0.3 99.9999999\n0.3 0.3 100\n", 3, ""},
      {"a tab in a bad line", "0.3\t0.3\tY\n", 0,
       "optcolour inside: colours.txt:1: not three numbers x y Y: '0.3\\t0.3\\tY'\n"},
      {"an x beyond any chromaticity", "0.3 0.3 50\n1e308 0.3 50\n", 1,
       "optcolour inside: colours.txt:2: x and y must each be from -1000000 to 1000000: '1e308 0.3 50'\n"},
      {"a y beyond any chromaticity", "0.3 -1000001 50\n", 0,
       "optcolour inside: colours.txt:1: x and y must each be from -1000000 to 1000000: '0.3 -1000001 50'\n"},
      {"bytes from 0x7f up", "0.3 0.3 20\n0.3\x7f \xc3\xa9\x9b 50\n", 1,
       "optcolour inside: colours.txt:2: not three numbers x y Y: '0.3\\x7f \\xc3\\xa9\\x9b 50'\n"},
      {"a line too long", "0.3 0.3 50\n" + std::string(70000, ' ') + "\n", 1,
       "optcolour inside: colours.txt:2: a line longer than 65536 bytes\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::CommandRun run = testing::run_command(
        {"inside", "colours.txt"}, testing::CommandOutput::file,
        [&](const std::string& directory) { std::ofstream(directory + "/colours.txt") << c.text; });
    EXPECT_EQ(run.exit_status, c.error.empty() ? 0 : 2);
    EXPECT_EQ(run.errors, c.error);
    std::size_t lines = 0;
    for (const char ch : run.output) lines += ch == '\n';
    EXPECT_EQ(lines, 1u + static_cast<std::size_t>(c.rows));
    EXPECT_TRUE(run.output.starts_with(inside_header()));
  }
  const testing::CommandRun missing = testing::run_command({"inside", "nowhere.txt"});
  EXPECT_EQ(missing.exit_status, 2);
  EXPECT_EQ(missing.errors, "optcolour inside: nowhere.txt: No such file or directory\n");
  EXPECT_EQ(missing.output, "");
}

// Sample names survive: a header that names x, y and Y passes its other columns
// through, in CSV and in JSON Lines, and a title line names none.
TEST(InsideProgram, PassesTheNamedColumnsThroughInEitherFormat) {
  const struct {
    std::vector<std::string> arguments;
    std::string text;
    std::string output;
  } cases[] = {
      {{"inside", "colours.csv"}, "name,Y,x,y\n\"s 1, left\",0,0.3,0.3\n",
       "name,x,y,Y,inside,ratio,limit_x,limit_y,basis\n\"s 1, left\",0.3,0.3,0,false,,,,CIE 1931 2°/E\n"},
      {{"inside", "--format", "json", "colours.csv"}, "name x y Y\ns1 0.3 0.3 150\n",
       "{\"name\":\"s1\",\"x\":0.3,\"y\":0.3,\"Y\":150,\"inside\":false,\"ratio\":null,\"limit_x\":null,"
       "\"limit_y\":null,\"basis\":\"CIE 1931 2°/E\"}\n"},
      {{"inside", "--format=json", "colours.csv"}, "", ""},
      {{"inside", "colours.csv"}, "colours of March\n0.3 0.3 0\n",
       "x,y,Y,inside,ratio,limit_x,limit_y,basis\n0.3,0.3,0,false,,,,CIE 1931 2°/E\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const testing::CommandRun run = testing::run_command(
        c.arguments, testing::CommandOutput::file,
        [&](const std::string& directory) { std::ofstream(directory + "/colours.csv") << c.text; });
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, c.output);
  }
}

// A reader that writes a line and waits for its answer gets it before it writes the
// next: what is written goes out before the program waits for more input.
TEST(InsideProgram, AnswersEachLineBeforeWaitingForTheNext) {
  testing::RunningSetup setup;
  setup.arguments = {"inside"};
  testing::RunningProgram program(setup);
  program.type("0.3 0.3 50\n");
  EXPECT_TRUE(program.shows("0.3,0.3,50,true,"));
  program.type("0.3 0.3 0\n");
  EXPECT_TRUE(program.shows("0.3,0.3,0,false,,,,CIE 1931 2°/E\n"));
  program.end_input();
  EXPECT_EQ(program.wait(), 0);
}

// Standard input inherited non-blocking, from a writer that sends a line now and then:
// each read that finds nothing yet is waited out with poll, not taken for a failure.
TEST(InsideProgram, WaitsOnANonBlockingInputForItsWriter) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK), 0);
  char path[] = "/tmp/optcolour-inside-rows-XXXXXX";
  const int rows = mkstemp(path);
  ASSERT_GE(rows, 0);
  close(rows);
  testing::Launch inside;
  inside.arguments = {"inside"};
  inside.input = testing::Stream::descriptor(ends[0]);
  inside.output = testing::Stream::write_to(path);
  const pid_t pid = testing::launch(inside);
  close(ends[0]);
  ASSERT_GT(pid, 0);
  for (const char* line : {"0.3 0.3 50\n", "0.4 0.4 20\n", "0.3 0.3 0\n"}) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(write(ends[1], line, std::strlen(line)), static_cast<ssize_t>(std::strlen(line)));
  }
  close(ends[1]);
  EXPECT_EQ(testing::wait_for_end(pid), 0);
  const std::string written = testing::file_bytes(path);
  std::remove(path);
  EXPECT_TRUE(written.starts_with(inside_header()));
  EXPECT_TRUE(written.ends_with("0.3,0.3,0,false,,,,CIE 1931 2°/E\n")) << written;
}

TEST(InsideProgram, AClosedOrFullStandardOutputEndsWithStatusOne) {
  for (const auto output : {testing::RunningOutput::closed, testing::RunningOutput::full_device}) {
    testing::RunningSetup setup;
    setup.arguments = {"inside"};
    setup.output = output;
    testing::RunningProgram program(setup);
    program.type("0.3 0.3 50\n");
    program.end_input();
    EXPECT_EQ(program.wait(), 1);
    EXPECT_TRUE(program.errors().starts_with("optcolour inside: cannot write the rows to standard output: "))
        << program.errors();
  }
}

}  // namespace
}  // namespace optcolour::inside
