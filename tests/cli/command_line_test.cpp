/*
 * Tests `parse_command_line`, which turns the arguments into either a `Request` to act on or a
 * `Refusal` carrying the one line shown to the user. The helpers put the program name in front of
 * the arguments and take out the request or the refusal line. Cases cover help and version in
 * every mode, option order and both spellings of a value, plot's wavelength, output and size, the
 * limits, inside and plot-limits arguments, repeated options and the wording of every refusal. The
 * last three tests launch the whole program in a temporary directory and check its exit status,
 * both standard streams and the files it leaves.
 */
#include "cli/command_line.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/usage.hpp"
#include "launch.hpp"
#include "program_run.hpp"

namespace optcolour::cli {
namespace {

// The parser reads its arguments as argv, so element 0 must be the program name; the vector is
// taken by value, so the insertion does not touch the caller's list.
std::variant<Request, Refusal> parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "optcolour");
  return parse_command_line(arguments);
}

// A refusal fails the test, and a default `Request` is returned so the remaining expectations
// still run; the streamed line is evaluated only when the expectation fails, i.e. when `refusal`
// is not null.
Request request_of(const std::vector<const char*>& arguments) {
  const auto result = parsed(arguments);
  const auto* refusal = std::get_if<Refusal>(&result);
  EXPECT_EQ(refusal, nullptr) << refusal->line;
  return refusal ? Request{} : std::get<Request>(result);
}

std::string refusal_of(const std::vector<const char*>& arguments) {
  const auto result = parsed(arguments);
  const auto* refusal = std::get_if<Refusal>(&result);
  // "(taken)" matches no refusal line, so an argument that is wrongly accepted shows up as a
  // mismatch.
  return refusal ? refusal->line : "(taken)";
}

// Of help and version, whichever comes first wins ("-h --version" is help, "--version --help" is
// version); help after a mode or after positional arguments is still help, and no arguments at all
// run the dialogue.
TEST(CommandLine, EveryModeTakesHelpInEitherSpellingAndAnywhere) {
  const struct {
    std::vector<const char*> arguments;
    Mode mode;
    Request::Action action;
  } cases[] = {
      {{"--help"}, Mode::dialogue, Request::Action::help},
      {{"-h", "--version"}, Mode::dialogue, Request::Action::help},
      {{"-V"}, Mode::dialogue, Request::Action::version},
      {{"--version", "--help"}, Mode::dialogue, Request::Action::version},
      {{"table", "--help"}, Mode::table, Request::Action::help},
      {{"table", "-h"}, Mode::table, Request::Action::help},
      {{"table", "380", "400", "-h"}, Mode::table, Request::Action::help},
      {{"plot", "-h"}, Mode::plot, Request::Action::help},
      {{"plot", "600", "--cie", "--help"}, Mode::plot, Request::Action::help},
      {{"limits", "--help"}, Mode::limits, Request::Action::help},
      {{"inside", "-h"}, Mode::inside, Request::Action::help},
      {{}, Mode::dialogue, Request::Action::run},
      {{"table"}, Mode::table, Request::Action::run},
  };
  for (const auto& c : cases) {
    const Request request = request_of(c.arguments);
    EXPECT_EQ(request.mode, c.mode);
    EXPECT_EQ(request.action, c.action);
  }
  for (const Mode mode : {Mode::dialogue, Mode::table, Mode::plot, Mode::limits, Mode::inside}) {
    // For "table" the expected start is "Usage: optcolour table"; the separating space is left out
    // only for the dialogue.
    const std::string expected = "Usage: optcolour" + std::string(mode == Mode::dialogue ? "" : " ") +
                                 std::string(mode_name(mode));
    EXPECT_TRUE(usage(mode).starts_with(expected)) << usage(mode);
  }
}

TEST(CommandLine, OptionsInAnyOrderAndBothSpellingsOfAValue) {
  // "--format=json" and "--format json" are the same, options may come before, between or after
  // the numbers, and "--" ends the options so that what follows is read as positional.
  const std::vector<std::vector<const char*>> same_table = {
      {"table", "--format=json", "--cie", "380", "400", "0.5"},
      {"table", "380", "--format", "json", "400", "--cie", "0.5"},
      {"table", "--cie", "380", "400", "0.5", "--format", "json"},
      {"table", "--format", "json", "--cie", "--", "380", "400", "0.5"},
  };
  for (const auto& arguments : same_table) {
    const Request request = request_of(arguments);
    EXPECT_EQ(request.mode, Mode::table);
    EXPECT_TRUE(request.cie);
    EXPECT_EQ(request.table.format, table::TableFormat::json_lines);
    ASSERT_TRUE(request.table.from && request.table.to && request.table.step);
    // FROM, TO and STEP are taken in the order the numbers appear, whatever options are mixed in
    // among them.
    EXPECT_EQ(request.table.from->value, 380.0f);
    EXPECT_EQ(request.table.to->value, 400.0f);
    EXPECT_EQ(request.table.step->value, 0.5f);
  }
  // Without options the table is csv and not on the CIE basis, and FROM, TO and STEP stay unset
  // for later code to fill.
  const Request defaults = request_of({"table"});
  EXPECT_FALSE(defaults.cie);
  EXPECT_EQ(defaults.table.format, table::TableFormat::csv);
  EXPECT_FALSE(defaults.table.from || defaults.table.to || defaults.table.step);
  // --results keeps its path exactly as given, directories included, in either spelling.
  const struct {
    std::vector<const char*> arguments;
    bool cie;
    std::optional<std::string> results;
  } dialogue_cases[] = {
      {{}, false, std::nullopt},
      {{"--cie"}, true, std::nullopt},
      {{"--results", "mine.dat"}, false, "mine.dat"},
      {{"--results=out/mine.dat", "--cie"}, true, "out/mine.dat"},
  };
  for (const auto& c : dialogue_cases) {
    const Request request = request_of(c.arguments);
    EXPECT_EQ(request.mode, Mode::dialogue);
    EXPECT_EQ(request.cie, c.cie);
    EXPECT_EQ(request.results, c.results);
  }
}

// The wavelength as typed names the default file; its value is the dialogue's.
TEST(CommandLine, PlotWavelengthAndOutput) {
  // "6E2" keeps its typed text for the file name while its value is 600; "-ob.svg" is -o with its
  // value attached, and "-5" needs "--" before it so that it is not read as an option.
  const struct {
    std::vector<const char*> arguments;
    std::optional<std::string> typed;
    float value;
    std::optional<std::string> output;
  } cases[] = {
      {{"plot"}, std::nullopt, 0.0f, std::nullopt},
      {{"plot", "600"}, "600", 600.0f, std::nullopt},
      {{"plot", "6E2"}, "6E2", 600.0f, std::nullopt},
      {{"plot", "600", "-o", "-"}, "600", 600.0f, "-"},
      {{"plot", "-o", "pictures/a.svg", "520"}, "520", 520.0f, "pictures/a.svg"},
      {{"plot", "-ob.svg", "--", "-5"}, "-5", -5.0f, "b.svg"},
  };
  for (const auto& c : cases) {
    const Request request = request_of(c.arguments);
    EXPECT_EQ(request.plot.typed_wavelength, c.typed);
    // With no wavelength typed, the value is not checked.
    if (c.typed) {
      EXPECT_EQ(request.plot.wavelength, c.value);
    }
    EXPECT_EQ(request.plot.output, c.output);
  }
}

// --size WIDTHxHEIGHT: whole pixels, each side from 16 to 16000; without it the
// picture keeps its own size. Anything else is refused with the mode's one line.
TEST(CommandLine, PlotSize) {
  // No --size leaves the size unset, so the picture keeps its own size.
  EXPECT_EQ(request_of({"plot", "600"}).plot.size, std::nullopt);
  const auto size = request_of({"plot", "600", "--size", "1600x1840"}).plot.size;
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 1600);
  EXPECT_EQ(size->height, 1840);
  // Both ends of the 16–16000 range are accepted, and the two sides are checked separately.
  const auto smallest = request_of({"plot", "--size=16x16000"}).plot.size;
  ASSERT_TRUE(smallest.has_value());
  EXPECT_EQ(smallest->width, 16);
  EXPECT_EQ(smallest->height, 16000);

  // Refused: a missing or third side, a capital X, spaces, a sign, zero, 15, 16001, a number too
  // large to hold, a decimal and the empty string; each gets the same line with the bad text
  // quoted back.
  for (const char* bad : {"800", "800x", "x920", "800x920x3", "800X920", "800 x 920", "+800x920", "-800x920",
                          "0x920", "15x920", "800x16001", "99999999999x920", "800.5x920", "", "0x10x"}) {
    EXPECT_EQ(refusal_of({"plot", "600", "--size", bad}),
              std::string("optcolour plot: --size needs WIDTHxHEIGHT in pixels, each from 16 to 16000, e.g. "
                          "1600x1840, not '") +
                  bad + "' (see optcolour plot --help)\n")
        << bad;
  }
  // --size is a plot option only, so table knows nothing of it.
  EXPECT_EQ(refusal_of({"table", "--size", "800x920"}),
            "optcolour table: unknown option '--size' (see optcolour table --help)\n");
}

// The limits integrate a spectrum: both modes and plot --limits take the CIE basis,
// whatever else is given; luminance factors as decimal numbers in any form.
TEST(CommandLine, LimitsInsideAndPlotLimits) {
  // Positional numbers collect as luminance factors in order with options between them ("1e1"
  // becomes 10); --format sets the limits' own format, and the table's format stays at csv.
  const Request limits = request_of({"limits", "5", "--points", "36", "1e1", "--format=json", "99.5"});
  EXPECT_EQ(limits.mode, Mode::limits);
  EXPECT_TRUE(limits.cie);
  EXPECT_EQ(limits.limits.luminance_factors, (std::vector<double>{5, 10, 99.5}));
  EXPECT_EQ(limits.limits.points, 36);
  EXPECT_EQ(limits.limits.format, output::RowFormat::json_lines);
  EXPECT_EQ(limits.table.format, output::RowFormat::csv);
  const Request defaults = request_of({"limits", "50"});
  EXPECT_EQ(defaults.limits.points, 360);
  EXPECT_EQ(defaults.limits.format, output::RowFormat::csv);
  // The observer is compared by address with the catalogue's entry for "1964".
  EXPECT_EQ(request_of({"limits", "50", "--observer", "1964"}).observer, &cie::observer_of("1964"));
  // These are the ends of the ranges: 0.000001 and 99.999999 for Y, and 3 and 1000000 for
  // --points.
  EXPECT_EQ(request_of({"limits", "0.000001", "--points", "3"}).limits.points, 3);
  EXPECT_EQ(request_of({"limits", "99.999999"}).limits.luminance_factors, (std::vector<double>{99.999999}));
  EXPECT_EQ(request_of({"limits", "1", "--points", "1000000"}).limits.points, 1000000);
  // The hue space defaults to xy, and both spellings of --hue are taken.
  EXPECT_EQ(defaults.limits.hue, limits::HueSpace::xy);
  EXPECT_EQ(request_of({"limits", "50", "--hue", "lab"}).limits.hue, limits::HueSpace::lab);
  EXPECT_EQ(request_of({"limits", "50", "--hue=xy"}).limits.hue, limits::HueSpace::xy);

  // inside takes one file name, while no name and "-" both leave the file unset; inside always
  // takes the CIE basis, even with no options.
  const Request inside = request_of({"inside", "colours.txt", "--illuminant", "C"});
  EXPECT_EQ(inside.mode, Mode::inside);
  EXPECT_TRUE(inside.cie);
  EXPECT_EQ(inside.inside.file, "colours.txt");
  EXPECT_EQ(request_of({"inside"}).inside.file, std::nullopt);
  EXPECT_EQ(request_of({"inside", "-"}).inside.file, std::nullopt);
  EXPECT_TRUE(request_of({"inside"}).cie);

  const Request plot = request_of({"plot", "--limits", "10,30,50.5"});
  EXPECT_EQ(plot.plot.limits, (std::vector<double>{10, 30, 50.5}));
  // Repeated, the lists add up.
  EXPECT_EQ(request_of({"plot", "--limits", "50", "--limits=20,5"}).plot.limits, (std::vector<double>{50, 20, 5}));
  EXPECT_TRUE(plot.cie);
  // Plain plot stays off the CIE basis; --limits or --ab switch it on.
  EXPECT_FALSE(request_of({"plot"}).cie);
  // The a*b* sections integrate the spectrum too; their lightnesses add up as well.
  const Request sections = request_of({"plot", "--ab", "20,50", "--ab=0.00001,99.99999"});
  EXPECT_EQ(sections.plot.lightnesses, (std::vector<double>{20, 50, 0.00001, 99.99999}));
  EXPECT_TRUE(sections.cie);
}

// One rule for an option given again: a list adds up, an option of one value is
// refused under its own name, however it was shortened.
TEST(CommandLine, AListAddsUpAndASingleValueGivenTwiceIsRefused) {
  // Only an option with one value is refused when repeated, and the line names it by its full name
  // even when it was typed shortened, as "--form".
  EXPECT_EQ(request_of({"plot", "--limits", "10,30", "--limits=50"}).plot.limits, (std::vector<double>{10, 30, 50}));
  const struct {
    std::vector<const char*> arguments;
    const char* line;
  } cases[] = {
      {{"table", "--format", "csv", "--form=json"},
       "optcolour table: --format is given twice (see optcolour table --help)\n"},
      {{"limits", "50", "--points", "36", "--points", "36"},
       "optcolour limits: --points is given twice (see optcolour limits --help)\n"},
      {{"plot", "--size", "800x920", "--size", "1600x1840"},
       "optcolour plot: --size is given twice (see optcolour plot --help)\n"},
      {{"inside", "--observer", "1931", "--observer", "1964"},
       "optcolour inside: --observer is given twice (see optcolour inside --help)\n"},
      {{"--illuminant", "D65", "--illuminant", "A"},
       "optcolour: --illuminant is given twice (see optcolour --help)\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal_of(c.arguments), c.line) << c.arguments.back();
}

TEST(CommandLine, OneRefusalFormatForEveryMode) {
  // Too long to quote whole: the refusal below shows only its start, followed by "...".
  const std::string long_argument(70, 'x');
  const struct {
    std::vector<const char*> arguments;
    const char* line;
  } cases[] = {
      {{"--bogus"}, "optcolour: unknown option '--bogus' (see optcolour --help)\n"},
      {{"-x", "--help"}, "optcolour: unknown option '-x' (see optcolour --help)\n"},
      {{"--help", "600"}, "optcolour: unexpected argument '600' (see optcolour --help)\n"},
      {{"-"}, "optcolour: unexpected argument '-' (see optcolour --help)\n"},
      {{"--format=json"}, "optcolour: unknown option '--format' (see optcolour --help)\n"},
      {{"--results"}, "optcolour: option '--results' needs a value (see optcolour --help)\n"},
      {{"--results", ""}, "optcolour: --results needs a file name, not an empty one (see optcolour --help)\n"},
      {{"--results=a.dat", "--results=b.dat"},
       "optcolour: --results is given twice (see optcolour --help)\n"},
      {{"table", "--results", "a.dat"},
       "optcolour table: unknown option '--results' (see optcolour table --help)\n"},
      {{"table", "--bogus=1"}, "optcolour table: unknown option '--bogus' (see optcolour table --help)\n"},
      {{"table", "--cie", "-xq"}, "optcolour table: unknown option '-x' (see optcolour table --help)\n"},
      {{"table", "--format"},
       "optcolour table: option '--format' needs a value (see optcolour table --help)\n"},
      {{"table", "--format", "xml"},
       "optcolour table: unknown format 'xml': csv or json (see optcolour table --help)\n"},
      {{"table", "380", "400", "1", "2"},
       "optcolour table: too many arguments: '2' (see optcolour table --help)\n"},
      {{"table", "380", "abc"},
       "optcolour table: TO 'abc' is not a number as the calculator takes it (decimal, optional "
       "exponent) (see optcolour table --help)\n"},
      {{"plot", "abc"},
       "optcolour plot: not a wavelength: 'abc' (type it as at the prompt, e.g. 600 or 5.2E2) (see "
       "optcolour plot --help)\n"},
      {{"plot", "600", "700"},
       "optcolour plot: one wavelength only, not '600' and '700' (see optcolour plot --help)\n"},
      {{"--a\nb"}, "optcolour: unknown option '--a\\nb' (see optcolour --help)\n"},
      {{"\x1b[2J"}, "optcolour: unexpected argument '\\x1b[2J' (see optcolour --help)\n"},
      {{"table", "--format", "j\xc3\xa9\x9b[2J"},
       "optcolour table: unknown format 'j\\xc3\\xa9\\x9b[2J': csv or json (see optcolour table --help)\n"},
      {{"table", "--format", "json\tcsv"},
       "optcolour table: unknown format 'json\\tcsv': csv or json (see optcolour table --help)\n"},
      {{"table", long_argument.c_str()},
       "optcolour table: FROM 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is "
       "not a number as the calculator takes it (decimal, optional exponent) (see optcolour table "
       "--help)\n"},
      {{"plot", "600", "-o"}, "optcolour plot: option '-o' needs a value (see optcolour plot --help)\n"},
      {{"plot", "--output=a.svg"}, "optcolour plot: unknown option '--output' (see optcolour plot --help)\n"},
      {{"plot", "-o", "a.svg", "-o", "b.svg"},
       "optcolour plot: -o is given twice (see optcolour plot --help)\n"},
      {{"inside", ""},
       "optcolour inside: the colours need a file name, not an empty one (see optcolour inside --help)\n"},
      {{"plot", "-o", ""},
       "optcolour plot: -o needs a file name, not an empty one (see optcolour plot --help)\n"},
      {{"plot", "--format", "json"}, "optcolour plot: unknown option '--format' (see optcolour plot --help)\n"},
      {{"limits"},
       "optcolour limits: a luminance factor Y is needed, e.g. optcolour limits 50 (see optcolour limits --help)\n"},
      {{"limits", "0"},
       "optcolour limits: Y must be a number from 0.000001 to 99.999999, not '0' (see optcolour limits --help)\n"},
      {{"limits", "50", "100"},
       "optcolour limits: Y must be a number from 0.000001 to 99.999999, not '100' (see optcolour limits --help)\n"},
      {{"limits", "--", "-5"},
       "optcolour limits: Y must be a number from 0.000001 to 99.999999, not '-5' (see optcolour limits --help)\n"},
      {{"limits", "nan"},
       "optcolour limits: Y must be a number from 0.000001 to 99.999999, not 'nan' (see optcolour limits --help)\n"},
      {{"limits", "1e-7"},
       "optcolour limits: Y must be a number from 0.000001 to 99.999999, not '1e-7' (see optcolour limits --help)\n"},
      {{"limits", "99.9999991"},
       "optcolour limits: Y must be a number from 0.000001 to 99.999999, not '99.9999991' (see optcolour limits "
       "--help)\n"},
      {{"limits", "5%"},
       "optcolour limits: Y must be a number from 0.000001 to 99.999999, not '5%' (see optcolour limits --help)\n"},
      {{"limits", "50", "--points", "2"},
       "optcolour limits: --points needs a whole number from 3 to 1000000, not '2' (see optcolour limits "
       "--help)\n"},
      {{"limits", "50", "--hue", "hsv"},
       "optcolour limits: unknown hue 'hsv': xy or lab (see optcolour limits --help)\n"},
      {{"limits", "50", "--points", "1000001"},
       "optcolour limits: --points needs a whole number from 3 to 1000000, not '1000001' (see optcolour "
       "limits --help)\n"},
      {{"limits", "50", "--points", "36.5"},
       "optcolour limits: --points needs a whole number from 3 to 1000000, not '36.5' (see optcolour limits "
       "--help)\n"},
      {{"limits", "50", "--format", "xml"},
       "optcolour limits: unknown format 'xml': csv or json (see optcolour limits --help)\n"},
      {{"inside", "a.txt", "b.txt"},
       "optcolour inside: one file only, not 'a.txt' and 'b.txt' (see optcolour inside --help)\n"},
      {{"inside", "--points", "5"}, "optcolour inside: unknown option '--points' (see optcolour inside --help)\n"},
      {{"plot", "--limits", "10,,30"},
       "optcolour plot: --limits needs luminance factors from 0.000001 to 99.999999, separated by commas, not "
       "'10,,30' (see optcolour plot --help)\n"},
      {{"plot", "--limits", "10,100"},
       "optcolour plot: --limits needs luminance factors from 0.000001 to 99.999999, separated by commas, not "
       "'10,100' (see optcolour plot --help)\n"},
      {{"table", "--points", "5"}, "optcolour table: unknown option '--points' (see optcolour table --help)\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal_of(c.arguments), c.line);
}

// getopt keeps its place between calls; every parse starts afresh.
TEST(CommandLine, ParsingTwiceGivesTheSameAnswer) {
  // A refusal is followed by an accepted parse, twice over, so state left over from one parse
  // would show in the next.
  for (int again = 0; again < 2; ++again) {
    EXPECT_EQ(refusal_of({"table", "--bogus"}),
              "optcolour table: unknown option '--bogus' (see optcolour table --help)\n");
    EXPECT_EQ(request_of({"table", "--cie", "600"}).table.from->value, 600.0f);
  }
}

// The whole program: the line goes to standard error, nothing to standard output, and
// the results file of an earlier run is left as it was.
TEST(CommandLine, TheProgramRefusesAnUnknownArgumentAndDoesNothingElse) {
  // `mkdtemp` replaces the XXXXXX in place, so the pattern must be a writable array, not a
  // literal.
  char pattern[] = "/tmp/optcolour-arguments-XXXXXX";
  const std::filesystem::path directory = mkdtemp(pattern);
  // Stands for an earlier run's results, which the refused run must leave untouched.
  std::ofstream(directory / "dedazovo.dat") << "earlier results";
  // Keystrokes for a dialogue are supplied, so empty output shows the program stopped at the
  // refusal rather than for lack of input.
  std::ofstream(directory / "in") << "600\r3\r";
  testing::Launch program;
  program.arguments = {"--bogus"};
  program.directory = directory.string();
  program.input = testing::Stream::read_from((directory / "in").string());
  program.output = testing::Stream::write_to((directory / "out").string());
  program.errors = testing::Stream::write_to((directory / "err").string());
  const int status = testing::wait_for_end(testing::launch(program));
  const auto contents = [&](const char* name) {
    std::ifstream in(directory / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // A refusal ends with status 2; help, below, ends with 0.
  EXPECT_EQ(status, 2);
  EXPECT_EQ(contents("err"), "optcolour: unknown option '--bogus' (see optcolour --help)\n");
  EXPECT_EQ(contents("out"), "");
  EXPECT_EQ(contents("dedazovo.dat"), "earlier results");
  std::filesystem::remove_all(directory);
}

// The whole program: each mode's help goes to standard output with status 0. Before the
// one command line, "table --help" was refused, "table -h" read as a number and
// "plot -h" refused.
TEST(CommandLine, TheProgramShowsEachModesHelp) {
  // Each case expects exactly the text `usage` returns for its mode, in the same spelling variety
  // the parser tests use.
  const struct {
    std::vector<std::string> arguments;
    std::string_view usage;
  } cases[] = {
      {{"--help"}, usage(Mode::dialogue)},
      {{"table", "--help"}, usage(Mode::table)},
      {{"table", "-h"}, usage(Mode::table)},
      {{"plot", "-h"}, usage(Mode::plot)},
      {{"limits", "--help"}, usage(Mode::limits)},
      {{"inside", "-h"}, usage(Mode::inside)},
  };
  for (const auto& c : cases) {
    const testing::CommandRun run = testing::run_command(c.arguments);
    EXPECT_EQ(run.exit_status, 0) << c.arguments.back();
    EXPECT_EQ(run.output, c.usage);
    EXPECT_EQ(run.errors, "");
    // Help creates no files in the run's directory.
    EXPECT_TRUE(run.files_left.empty());
  }
}

// The whole program: --results puts the records into the file of one's choice, in the
// format of the default file, which is not made.
TEST(CommandLine, TheProgramWritesTheRecordsToTheChosenFile) {
  // The same keystrokes drive both runs, so the file written under the chosen name can be compared
  // with the one written under the default name.
  const std::string keys = "600\r3\r";
  const struct {
    std::vector<std::string> arguments;
    testing::ProgramRun default_file;
  } cases[] = {
      {{"--results", "mine.dat"}, testing::run_program(keys)},
      {{"--cie", "--results=mine.dat"}, testing::run_program_cie(keys)},
  };
  for (const auto& c : cases) {
    // The chosen file must hold what the default file would have held, and it must be the only
    // file left, so the default file is not made as well.
    const testing::ProgramRun run = testing::run_program_with(c.arguments, keys, "mine.dat");
    EXPECT_EQ(run.exit_status, 0) << c.arguments.front();
    // An empty reference file would make the comparison pass with nothing written.
    ASSERT_FALSE(c.default_file.results_file.empty());
    EXPECT_EQ(run.results_file, c.default_file.results_file);
    EXPECT_EQ(run.files_left, std::vector<std::string>{"mine.dat"});
  }
}

}  // namespace
}  // namespace optcolour::cli
