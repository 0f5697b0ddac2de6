/*
 * Tests the choice of observer, illuminant and interpolation from the command line up to the built
 * basis. `outcome_of` runs `parse_command_line`, then `chosen_basis`, and turns a problem into the
 * line from `basis_refusal_line`, so every case is checked as the one line a user would see or as
 * the name of the basis built. A fixture writes illuminant files into a fresh temporary directory
 * and removes it after each test. Whole-program runs check status, notes on standard error and the
 * files left. `results_problem` must refuse a results file that is the illuminant file, and
 * `illuminant_list` must list the built-in illuminants with white points close to the published
 * ones, or give the exact white of one named illuminant.
 */
#include <stdlib.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "cie/built_in_basis.hpp"
#include "cie/named_basis.hpp"
#include "cli/basis_choice.hpp"
#include "cli/command_line.hpp"
#include "cli/results_check.hpp"
#include "program_run.hpp"
#include "published_white_points.hpp"

namespace optcolour::cli {
namespace {

// What the command line makes of the arguments, as the user sees it: the refusal's line,
// or the line main() writes for a basis that cannot be built, or the built basis's name.
std::string outcome_of(std::vector<std::string> arguments) {
  // The parser expects argv, so element 0 must be the program name.
  arguments.insert(arguments.begin(), "optcolour");
  // The pointers point into `arguments`, which lives until the function returns, past the parse.
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  const auto parsed = parse_command_line(argv);
  if (const auto* refusal = std::get_if<Refusal>(&parsed)) return refusal->line;
  const Request& request = std::get<Request>(parsed);
  const auto basis = chosen_basis(request);
  // A basis that cannot be built comes back as a string; it gets the same mode-prefixed line that
  // a parse refusal has.
  if (const auto* problem = std::get_if<std::string>(&basis)) return basis_refusal_line(request.mode, *problem);
  // A success is told apart by the basis's table name, e.g. "built CIE 1931 2°/D65".
  return "built " + std::string(std::get<0>(basis)->facts().table_name);
}

// A directory of illuminant files, one per kind of problem, removed at the end.
class IlluminantOption : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/optcolour-illuminants-XXXXXX";
    // Each test gets its own directory, so the files of one test never collide with another's.
    directory_ = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // Returns the full path, ready to pass to --illuminant; an error line from the basis shows the
  // path as it was given.
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = directory_ + "/" + name;
    std::ofstream(path) << text;
    return path;
  }

  std::string directory_;
};

TEST_F(IlluminantOption, RefusesABadObserverOrIlluminantWithOneLine) {
  const std::string missing = directory_ + "/missing.csv";
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"--observer", "3"},
       "optcolour: unknown observer '3': 1931 (or 2), 1964 (or 10), 2015-2, 2015-10 (see optcolour --help)\n"},
      {{"table", "--observer=1965"},
       "optcolour table: unknown observer '1965': 1931 (or 2), 1964 (or 10), 2015-2, 2015-10 (see optcolour "
       "table --help)\n"},
      {{"limits", "5", "--observer", "2015"},
       "optcolour limits: unknown observer '2015': 1931 (or 2), 1964 (or 10), 2015-2, 2015-10 (see optcolour "
       "limits --help)\n"},
      {{"plot", "--illuminant", ""},
       "optcolour plot: --illuminant needs a name or a file, not an empty one (see optcolour plot --help)\n"},
      {{"--illuminant", "D66"}, "optcolour: unknown illuminant 'D66': E, A, D65, C, D50, D55, D75, B, ID65, ID50, F1 ... F12 (or FL1 ... FL12), FL3.1 ... FL3.15, "
       "HP1 ... HP5, LED-B1 ... LED-B5, LED-BH1, LED-RGB1, LED-V1, LED-V2, D93, a daylight such as D5000K "
       "(4000-25000 K), a Planckian radiator such as P2856K (1000-25000 K), or a file (see optcolour --help)\n"},
      {{"table", "--illuminant", "d66"}, "optcolour table: unknown illuminant 'd66': E, A, D65, C, D50, D55, D75, B, ID65, ID50, F1 ... F12 (or FL1 ... FL12), FL3.1 ... FL3.15, "
       "HP1 ... HP5, LED-B1 ... LED-B5, LED-BH1, LED-RGB1, LED-V1, LED-V2, D93, a daylight such as D5000K "
       "(4000-25000 K), a Planckian radiator such as P2856K (1000-25000 K), or a file (see optcolour table --help)\n"},
      {{"inside", "--illuminant", "FL3.16"}, "optcolour inside: unknown illuminant 'FL3.16': E, A, D65, C, D50, D55, D75, B, ID65, ID50, F1 ... F12 (or FL1 ... FL12), FL3.1 ... FL3.15, "
       "HP1 ... HP5, LED-B1 ... LED-B5, LED-BH1, LED-RGB1, LED-V1, LED-V2, D93, a daylight such as D5000K "
       "(4000-25000 K), a Planckian radiator such as P2856K (1000-25000 K), or a file (see optcolour inside --help)\n"},
      {{"limits", "5", "--illuminant", "FL13"}, "optcolour limits: unknown illuminant 'FL13': E, A, D65, C, D50, D55, D75, B, ID65, ID50, F1 ... F12 (or FL1 ... FL12), FL3.1 ... FL3.15, "
       "HP1 ... HP5, LED-B1 ... LED-B5, LED-BH1, LED-RGB1, LED-V1, LED-V2, D93, a daylight such as D5000K "
       "(4000-25000 K), a Planckian radiator such as P2856K (1000-25000 K), or a file (see optcolour limits --help)\n"},
      // A name's control bytes are escaped, as in every other refusal.
      {{"table", "--illuminant", "D6\x01"}, "optcolour table: unknown illuminant 'D6\\x01': E, A, D65, C, D50, D55, D75, B, ID65, ID50, F1 ... F12 (or FL1 ... FL12), FL3.1 ... FL3.15, "
       "HP1 ... HP5, LED-B1 ... LED-B5, LED-BH1, LED-RGB1, LED-V1, LED-V2, D93, a daylight such as D5000K "
       "(4000-25000 K), a Planckian radiator such as P2856K (1000-25000 K), or a file (see optcolour table --help)\n"},
      {{"table", "--observer", "1\x01"},
       "optcolour table: unknown observer '1\\x01': 1931 (or 2), 1964 (or 10), 2015-2, 2015-10 (see optcolour "
       "table --help)\n"},
      {{"table", "--illuminant", "P999K"}, "optcolour table: Planckian radiator 'P999K' outside 1000-25000 K (see optcolour table --help)\n"},
      {{"plot", "--illuminant", "P25001K"}, "optcolour plot: Planckian radiator 'P25001K' outside 1000-25000 K (see optcolour plot --help)\n"},
      {{"--illuminant", "D3000K"}, "optcolour: daylight 'D3000K' outside 4000-25000 K (see optcolour --help)\n"},
      {{"--illuminant", "D3999K"}, "optcolour: daylight 'D3999K' outside 4000-25000 K (see optcolour --help)\n"},
      {{"--illuminant", "D25001K"}, "optcolour: daylight 'D25001K' outside 4000-25000 K (see optcolour --help)\n"},
      {{"--illuminant", "D3999.9K"}, "optcolour: daylight 'D3999.9K' outside 4000-25000 K (see optcolour --help)\n"},
      {{"table", "--illuminant", "p25000.5k"}, "optcolour table: Planckian radiator 'p25000.5k' outside 1000-25000 K (see optcolour table --help)\n"},
      {{"--illuminant", missing}, "optcolour: '" + missing + "': No such file or directory (see optcolour --help)\n"},
      {{"--illuminant", file("text.csv", "nm,S\n380,1\n500,x\n780,1\n")},
       "optcolour: " + directory_ + "/text.csv:3: not a wavelength and a value: '500,x' (see optcolour --help)\n"},
      {{"--illuminant", file("nan.csv", "380,1\n500,nan\n780,1\n")},
       "optcolour: " + directory_ + "/nan.csv:2: not a wavelength and a value: '500,nan' (see optcolour --help)\n"},
      {{"--illuminant", file("bom.csv", "\xEF\xBB\xBF" "380,1x\n780,1\n")},
       "optcolour: " + directory_ + "/bom.csv:1: not a wavelength and a value: '\\xef\\xbb\\xbf380,1x' (see optcolour --help)\n"},
      {{"--illuminant", file("tab.csv", "380\t1\n500\t-x\n780\t1\n")},
       "optcolour: " + directory_ + "/tab.csv:2: not a wavelength and a value: '500\\t-x' (see optcolour --help)\n"},
      {{"--illuminant", file("uneven.csv", "380,1\n580,3\n780,1\n"), "--interpolation", "sprague"},
       "optcolour: " + directory_ + "/uneven.csv: Sprague interpolation needs at least six points at one step (see optcolour --help)\n"},
      {{"limits", "5", "--interpolation", "cubic"},
       "optcolour limits: unknown interpolation 'cubic': linear or sprague (see optcolour limits --help)\n"},
      {{"--illuminant", file("order.csv", "380,1\n600,1\n590,1\n780,1\n")},
       "optcolour: " + directory_ + "/order.csv:3: the wavelengths must increase: '590,1' (see optcolour --help)\n"},
      {{"--illuminant", file("short.csv", "401,1\n780,1\n")},
       "optcolour: " + directory_ + "/short.csv: the wavelengths must cover at least 400-700 nm (see optcolour --help)\n"},
      {{"--illuminant", file("dark.csv", "380,0\n780,0\n")},
       "optcolour: " + directory_ + "/dark.csv: every value from 360 to 830 nm is zero (see optcolour --help)\n"},
      {{"table", "--observer", "2015-2", "--illuminant", file("violet.csv", "380,1\n389,1\n390,0\n780,0\n")},
       "optcolour table: " + directory_ + "/violet.csv: every value from 390 to 830 nm is zero (see optcolour table --help)\n"},
      {{"--illuminant", file("empty.csv", "")},
       "optcolour: " + directory_ + "/empty.csv: no wavelengths and values (see optcolour --help)\n"},
      // A file's name, like its lines, is shown with the bytes it holds escaped.
      {{"--illuminant", file("lamp\x1b[2J\nA.csv", "380,1\n500,x\n780,1\n")},
       "optcolour: " + directory_ + "/lamp\\x1b[2J\\nA.csv:2: not a wavelength and a value: '500,x' (see optcolour --help)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    EXPECT_EQ(outcome_of(c.arguments), c.line);
  }
}

// The edges of the daylight range, every observer, the names of CIE 15:2018 in any case,
// temperatures with decimals, a Planckian radiator, and a user's file, named by its file
// name with its control characters escaped.
TEST_F(IlluminantOption, TakesDaylightAtTheEdgesOfItsRangeAndAFile) {
  // A header line followed by three uneven points is taken with linear interpolation.
  const std::string lamp = file("lamp.csv", "nm,S\n380,1\n580,3\n780,1\n");
  const struct {
    std::vector<std::string> arguments;
    std::string outcome;
  } cases[] = {
      {{"--illuminant", "D4000K"}, "built CIE 1931 2°/D4000K"},
      {{"table", "--observer", "10", "--illuminant", "D25000K"}, "built CIE 1964 10°/D25000K"},
      {{"plot", "--illuminant=" + lamp, "--observer=1964"}, "built CIE 1964 10°/file lamp.csv"},
      {{"--illuminant", file("lamp\x1b[2J.csv", "380,1\n780,1\n")}, "built CIE 1931 2°/file lamp\\x1b[2J.csv"},
      {{"--illuminant", "FL11"}, "built CIE 1931 2°/F11"},
      {{"table", "--observer", "2015-2", "--illuminant", "LED-B1"}, "built CIE 2015 2°/LED-B1"},
      {{"limits", "5", "--observer=2015-10", "--illuminant=P2856K"}, "built CIE 2015 10°/P2856K"},
      {{"--illuminant", "P1000K"}, "built CIE 1931 2°/P1000K"},
      {{"--illuminant", "D75"}, "built CIE 1931 2°/D75"},
      // Temperatures with decimals, and names in any case under the catalogue's own.
      {{"--illuminant", "D6503.6K"}, "built CIE 1931 2°/D6503.6K"},
      {{"table", "--illuminant", "p2856.5k"}, "built CIE 1931 2°/P2856.5K"},
      {{"--illuminant", "d65"}, "built CIE 1931 2°/D65"},
      {{"--illuminant", "fl11"}, "built CIE 1931 2°/F11"},
      {{"--illuminant", "fl3.15"}, "built CIE 1931 2°/FL3.15"},
      {{"--illuminant", "Led-b1"}, "built CIE 1931 2°/LED-B1"},
      {{"--illuminant", "e"}, "built CIE 1931 2°/E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    EXPECT_EQ(outcome_of(c.arguments), c.outcome);
  }
}

// The whole program: the line on standard error, status 2, nothing on standard output.
TEST(IlluminantOptionProgram, TableWithABadFileWritesNothing) {
  // The callback writes the lamp into the run's directory before the program starts; a repeated
  // 500 nm counts as not increasing, and the lamp is the only file left, so no output file was
  // made.
  const testing::CommandRun run = testing::run_command(
      {"table", "--illuminant", "lamp.csv"}, testing::CommandOutput::file,
      [](const std::string& directory) { std::ofstream(directory + "/lamp.csv") << "380,1\n500,1\n500,2\n780,1\n"; });
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.errors, "optcolour table: lamp.csv:3: the wavelengths must increase: '500,2' (see optcolour table --help)\n");
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.files_left, std::vector<std::string>{"lamp.csv"});
}

// A handheld instrument's file (380-730 nm, noise below zero in the dark end, a third
// column under its header) is taken; what was made of it is said on standard error, once
// per note, and the rows follow.
TEST(IlluminantOptionProgram, ARealLampFileIsTakenWithNotes) {
  // 71 rows from 380 to 730 nm: the two below 390 (380 and 385) hold -2e-9, the others 1 + (nm −
  // 380) / 100, and a third column sits under its own header.
  std::string lamp = "nm\tS\tuncertainty\n";
  for (int nm = 380; nm <= 730; nm += 5) {
    lamp += std::to_string(nm) + "\t" + (nm < 390 ? "-2e-9" : std::to_string(1 + (nm - 380) / 100.0)) + "\t0.01\n";
  }
  const testing::CommandRun run = testing::run_command(
      {"limits", "50", "--points", "4", "--illuminant", "lamp.tsv"}, testing::CommandOutput::file,
      [&](const std::string& directory) { std::ofstream(directory + "/lamp.tsv") << lamp; });
  EXPECT_EQ(run.exit_status, 0);
  // One note per kind of change: the negatives are counted rather than listed, and the 730-nm
  // value is held flat up to 830 nm.
  EXPECT_EQ(run.errors,
            "optcolour limits: lamp.tsv: 2 negative values counted as 0\n"
            "optcolour limits: lamp.tsv: covers 380-730 nm only: the value at 730 nm is kept up to 830 nm\n");
  // Five line endings for four points; the notes appear on standard error, not among the rows.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 5);
}

// The dialogue empties its results file: one that is the illuminant's file, under any
// name, is refused before anything is opened, and the lamp keeps its lines.
TEST(IlluminantOptionProgram, ResultsInTheIlluminantFileAreRefused) {
  const std::string lamp = "380,1\n780,1\n";
  // The same file by its plain name, by "./", and by a hard link of another name must all be
  // refused, so the check goes by the file itself and not by its spelling; the line quotes the
  // name as typed.
  for (const std::string results : {"lamp.csv", "./lamp.csv", "other-name.csv"}) {
    SCOPED_TRACE(results);
    const testing::CommandRun run = testing::run_command(
        {"--results", results, "--illuminant", "lamp.csv"}, testing::CommandOutput::file,
        [&](const std::string& directory) {
          std::ofstream(directory + "/lamp.csv") << lamp;
          // The hard link shares the lamp's file under a different name.
          std::filesystem::create_hard_link(directory + "/lamp.csv", directory + "/other-name.csv");
        });
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.errors, "optcolour: --results '" + results + "' is the illuminant file (see optcolour --help)\n");
    EXPECT_EQ(run.output, "");
  }
}

// A built-in illuminant's name is no file, even where a file of that name is the
// results file; a different file is no problem.
TEST_F(IlluminantOption, ResultsBesideAnIlluminantByNameOrAnotherFileAreTaken) {
  // A file named "D65", so that a name that is also a built-in illuminant can be tried against a
  // results file.
  const std::string named = file("D65", "380,1\n780,1\n");
  const std::string lamp = file("lamp.csv", "380,1\n780,1\n");
  Request request;
  request.illuminant = named;
  request.results = named;
  // Given as the file's path, the illuminant is that file, which is also the results file.
  EXPECT_NE(results_problem(request), std::nullopt);
  request.illuminant = "D65";
  // The bare name "D65" is the built-in illuminant, so no file is involved.
  EXPECT_EQ(results_problem(request), std::nullopt);
  request.illuminant = lamp;
  EXPECT_EQ(results_problem(request), std::nullopt);
}

// The list names every built-in illuminant once under every observer, in the groups of
// CIE 15:2018's tables, with the white point CIE 15 publishes where it publishes one.
TEST(IlluminantList, NamesEachBuiltInIlluminantOnceWithItsWhitePoint) {
  // The 52 names in the order the list must give them.
  const char* const built_in[] = {
      "E",     "A",      "D65",    "C",      "D50",    "D55",    "D75",    "B",      "ID65",    "ID50",   "F1",
      "F2",    "F3",     "F4",     "F5",     "F6",     "F7",     "F8",     "F9",     "F10",     "F11",    "F12",
      "FL3.1", "FL3.2",  "FL3.3",  "FL3.4",  "FL3.5",  "FL3.6",  "FL3.7",  "FL3.8",  "FL3.9",   "FL3.10", "FL3.11",
      "FL3.12", "FL3.13", "FL3.14", "FL3.15", "HP1",   "HP2",    "HP3",    "HP4",    "HP5",     "LED-B1", "LED-B2",
      "LED-B3", "LED-B4", "LED-B5", "LED-BH1", "LED-RGB1", "LED-V1", "LED-V2", "D93"};
  for (const cie::Observer& observer : cie::observers()) {
    SCOPED_TRACE(observer.name);
    // 2 for 1931 and 10 for 1964; the 2015 observers get 0 and are compared only with published
    // entries of 0 degrees.
    const int degrees = observer.name == "1931" ? 2 : observer.name == "1964" ? 10 : 0;
    Request request;
    request.observer = &observer;
    const std::string text = std::get<std::string>(illuminant_list(request));
    EXPECT_TRUE(text.starts_with("Illuminants under the " + std::string(observer.title) + " observer")) << text;
    std::istringstream list(text);
    std::map<std::string, int> times_named;
    std::vector<std::string> order;
    std::map<std::string, std::pair<double, double>> white_points;
    for (std::string line; std::getline(list, line);) {
      std::istringstream fields(line);
      std::string name, range, nm;
      double x = 0, y = 0;
      // Only lines of name, range, "nm", x and y count; the title and any other line fail the read
      // or lack "nm" and are skipped.
      if (!(fields >> name >> range >> nm >> x >> y) || nm != "nm") continue;
      order.push_back(name);
      ++times_named[name];
      white_points[name] = {x, y};
    }
    // Same count, same order (the four-iterator `std::equal` also compares lengths) and one
    // mention each: nothing missing, extra or repeated.
    EXPECT_EQ(times_named.size(), std::size(built_in));
    EXPECT_TRUE(std::equal(order.begin(), order.end(), std::begin(built_in), std::end(built_in)));
    for (const char* name : built_in) EXPECT_EQ(times_named[name], 1) << name;
    for (const testing::PublishedWhitePoint& published : testing::published_white_points) {
      if (published.observer_degrees != degrees) continue;
      SCOPED_TRACE(published.illuminant);
      // A published illuminant missing from the list reads as (0, 0) through the map's
      // `operator[]` and so fails the comparison.
      const auto [x, y] = white_points[std::string(published.illuminant)];
      EXPECT_NEAR(x, published.x, testing::published_white_point_tolerance);
      EXPECT_NEAR(y, published.y, testing::published_white_point_tolerance);
    }
  }
}

// With --illuminant the list is that illuminant's white, a lamp file's as a built-in's:
// X, Y, Z and x, y to the last digit of their doubles.
TEST(IlluminantList, GivesTheWhiteOfTheIlluminantNamed) {
  const std::string lamp =
      (std::filesystem::temp_directory_path() / ("optcolour-flat-lamp-" + std::to_string(getpid()) + ".txt")).string();
  // Constant 1 from 360 to 830 nm, separated by a space rather than a comma.
  std::ofstream(lamp) << "360 1\n830 1\n";
  const struct {
    std::string illuminant;
    std::string named;  // as the title names it
  } cases[] = {{"D65", "D65"}, {lamp, "file " + std::filesystem::path(lamp).filename().string()}, {"E", "E"}};
  // The built-in equal-energy basis, compared below with the flat lamp.
  const auto equal_energy = cie::built_in_basis(cie::observer_of("1931"), "E");
  for (const auto& c : cases) {
    Request request;
    request.illuminant = c.illuminant;
    const auto listed = illuminant_list(request);
    ASSERT_TRUE(std::holds_alternative<std::string>(listed)) << c.illuminant;
    std::istringstream text(std::get<std::string>(listed));
    std::string title;
    std::getline(text, title);
    double X = 0, Y = 0, Z = 0, x = 0, y = 0;
    // The white follows the title as X, Y, Z, x and y, in that order.
    text >> X >> Y >> Z >> x >> y;
    const auto basis = std::get<0>(cie::named_basis(cie::observer_of("1931"), c.illuminant));
    EXPECT_EQ(title, "White of CIE 1931 2\u00b0, " + c.named + " (X Y Z x y):");
    // Exact equality: the printed numbers must read back to the very doubles of the basis built
    // for that name.
    EXPECT_EQ(X, stored_double(basis->white().X)) << c.illuminant;
    EXPECT_EQ(Y, stored_double(basis->white().Y)) << c.illuminant;
    EXPECT_EQ(Z, stored_double(basis->white().Z)) << c.illuminant;
    EXPECT_EQ(x, basis->white_point().x) << c.illuminant;
    EXPECT_EQ(y, basis->white_point().y) << c.illuminant;
    // A flat lamp is the equal-energy white.
    if (c.illuminant == lamp) {
      // Compared within a few units in the last place, not exactly, because the lamp's basis and
      // E's are built separately.
      EXPECT_DOUBLE_EQ(x, equal_energy->white_point().x);
      EXPECT_DOUBLE_EQ(y, equal_energy->white_point().y);
    }
  }
  Request unknown;
  unknown.illuminant = "D66";
  const auto refused = illuminant_list(unknown);
  // An unknown name gives a `BasisProblem` instead of a list, with the same wording as the
  // refusal.
  ASSERT_TRUE(std::holds_alternative<BasisProblem>(refused));
  EXPECT_TRUE(std::get<BasisProblem>(refused).words.starts_with("unknown illuminant 'D66'"));
  std::remove(lamp.c_str());
}

}  // namespace
}  // namespace optcolour::cli
