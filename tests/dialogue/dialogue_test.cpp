// The dialogue end to end in stream mode: the end-pigment branch and its menu, the
// correction loop, refused wavelengths and the ways the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "in_process_run.hpp"
#include "worked_examples.hpp"

namespace optcolour::testing {
namespace {

// Every record ends with these bytes: a line of dashes, then a line made of CR and CR LF.
constexpr const char* record_separator = "--------------------------------------------------------------------------------\r\n\r\r\n";

// Splits the results file into records, each one including its closing separator. Text after the
// last separator becomes one more record. So a file without any separator is a single record, and
// an empty file gives none.
std::vector<std::string> records(const std::string& file) {
  std::vector<std::string> result;
  std::size_t start = 0;
  const std::string separator = record_separator;
  for (std::size_t end; (end = file.find(separator, start)) != std::string::npos; start = end + separator.size()) {
    // The length runs to end + separator.size(), so the separator stays on its record and can be
    // compared whole with record_for_600.
    result.push_back(file.substr(start, end + separator.size() - start));
  }
  if (start < file.size()) result.push_back(file.substr(start));
  return result;
}

// Only whole rows that match exactly are counted; a row that merely contains the text is not.
std::size_t count_lines(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// The answer typed at the end-pigment menu, and the l1 and l2 the hue-equal lines must then show.
struct MenuCase {
  const char* answer;
  const char* l1;
  const char* l2;
};

// Shown in the test's name, which stays the same from one build to the next.
void PrintTo(const MenuCase& c, std::ostream* out) { *out << "answer " << c.answer; }

class EndPigmentMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(EndPigmentMenu, TakesTheHueEqualWavelengthsOfTheChosenPigment) {
  const MenuCase& c = GetParam();
  // 520 lies between 493.8 and 569.6 nm, outside both ranges of the header, so the end-pigment
  // branch is taken with l = 0. The menu answer follows, and 3 ends the run.
  const ProgramRun run = run_in_process(std::string("520\r") + c.answer + "\r3\r");
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> screen = {
      "   Die Grenzwellenlänge ist l = 0",
      "   Die kompensative Wellenlänge ist lc = 520",
      "",
      "",
      "    Ergebnis Kurzendpigment: X opt =  17.0384",
      "                             Y opt =  17.6055",
      "                             Z opt =  99.1219",
      "    Farbmoment: M voll = 81.52",
      "    Farbwertanteile",
      "                                 x =  .1273749",
      "                                 y =  .1316143",
      "    Farbmoment: M voll = 81.52",
      "",
      "    Ergebnis Langendpigment: X opt =  82.9616",
      "                             Y opt =  82.3945",
      "                             Z opt =  .8780975",
      "    Farbmoment: M voll = 81.52",
      "    Farbwertanteile",
      "                                 x =  .4990646",
      "                                 y =  .4956532",
      "",
      "              Berechnung eines Kurzendpigmentes: ** 1 **",
      "              Berechnung eines Langendpigmentes: ** 2 **",
      std::string("? ") + c.answer,
      "",
      "",
      std::string("     Die fartongleiche Wellenlänge ist l1 = ") + c.l1,
      std::string("     Die fartongleiche Wellenlänge ist l2 = ") + c.l2,
  };
  // find_rows looks for the rows as one consecutive block and returns npos when it is absent.
  EXPECT_NE(find_rows(run.transcript_lines(), screen), std::string::npos) << run.transcript;

  // The record differs from the screen. Each value line ends in a space and CR LF, the Farbmoment
  // rows are left out, and the x and y rows are indented differently for the two pigments.
  const std::string record =
      "      l= 0   lc= 520 \r\n"
      "\r\r\n"
      "    Ergebnis Kurzendpigment: X opt =  17.0384 \r\n"
      "                             Y opt =  17.6055 \r\n"
      "                             Z opt =  99.1219 \r\n"
      "   Farbwertanteile\r\n"
      "                                x =  .1273749 \r\n"
      "                                y =  .1316143 \r\n"
      "\r\r\n"
      "    Ergebnis Langendpigment: X opt =  82.9616 \r\n"
      "                             Y opt =  82.3945 \r\n"
      "                             Z opt =  .8780975 \r\n"
      "    Farbwertanteile\r\n"
      "                                 x =  .4990646 \r\n"
      "                                 y =  .4956532 \r\n"
      "\r\r\n"
      "     Die fartongleiche Wellenl\x84nge ist l1 = " + std::string(c.l1) + " \r\n"
      "     Die fartongleiche Wellenl\x84nge ist l2 = " + std::string(c.l2) + " \r\n" +
      record_separator;
  // The file must hold exactly this one record, ending with the separator.
  EXPECT_EQ(run.results_file, record);
}

// Answer 1 gives l1 = 477.487 and l2 = 578.313, and answer 2 swaps the two. The generator names
// the cases answer_1 and answer_2.
INSTANTIATE_TEST_SUITE_P(Answers, EndPigmentMenu,
                         ::testing::Values(MenuCase{"1", "477.487", "578.313"},
                                           MenuCase{"2", "578.313", "477.487"}),
                         [](const auto& info) { return std::string("answer_") + info.param.answer; });

TEST(EndPigmentMenu, AnyOtherAnswerEndsTheProgramWithoutTheHueEqualGroup) {
  // None of "", 3, 1.5 or -1 is 1 or 2. The run then ends after the end-pigment part of the
  // record: 16 lines closing with the blank CR CR LF line, and the transcript ends on the final
  // prompt.
  for (const char* answer : {"", "3", "1.5", "-1"}) {
    const ProgramRun run = run_in_process(std::string("520\r") + answer + "\r");
    EXPECT_EQ(run.exit_status, 0) << answer;
    EXPECT_EQ(run.results_lines().size(), 16u) << answer;
    EXPECT_EQ(run.results_lines().back(), "\r\r\n") << answer;
    EXPECT_EQ(run.transcript_lines().back(), "Press any key to continue") << answer;
  }
}

struct CorrectionCase {
  const char* name;
  const char* keys;           // typed after the first calculation for 600
  const char* second_record;  // how the second record begins
};

void PrintTo(const CorrectionCase& c, std::ostream* out) { *out << c.name; }

class Correction : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(Correction, StartsTheNextCalculationFromTheCorrectedWavelength) {
  const CorrectionCase& c = GetParam();
  // The case's keys follow the first calculation for 600, and 3 ends the run. So exactly two
  // records are expected, the first unchanged.
  const ProgramRun run = run_in_process(std::string("600\r") + c.keys + "3\r");
  const auto found = records(run.results_file);
  ASSERT_EQ(found.size(), 2u) << run.results_file;
  EXPECT_EQ(found[0], record_for_600);
  // rfind at position 0 only tests whether the second record begins with the expected text.
  EXPECT_EQ(found[1].rfind(c.second_record, 0), 0u) << found[1];
}

// Key 1 adds the amount to l: 0.1 turns 489.996 into 490.096, and 110.004 turns it into 600, which
// repeats the pair for 600. Key 2 with -80 moves lc to 520, inside the band. The menu answer 1
// follows, and the indented record still shows the earlier l of 489.996.
INSTANTIATE_TEST_SUITE_P(
    Keys, Correction,
    ::testing::Values(CorrectionCase{"key_1_by_0_1", "10.1\r", "l= 490.096 "},
                      CorrectionCase{"key_1_back_to_600", "1110.004\r", "l= 489.996   lc= 600 \r\n"},
                      CorrectionCase{"key_2_into_the_green_band", "2-80\r1\r", "      l= 489.996   lc= 520 \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Correction, KeyTwoAddsTheAmountToLc) {
  // Key 2 with amount 0.1 makes lc 600 + 0.1 = 600.1.
  const ProgramRun run = run_in_process("600\r20.1\r3\r");
  const auto found = records(run.results_file);
  ASSERT_EQ(found.size(), 2u);
  // The first line of the second record, up to its first CR LF.
  const std::string first_line = found[1].substr(0, found[1].find("\r\n"));
  EXPECT_TRUE(first_line.ends_with("lc= 600.1 ")) << first_line;
}

TEST(Correction, EndPigmentCalculationShowsTheLOfTheEarlierMiddlePairAndAsksTheMenuOnce) {
  // 600, then key 2 by -80 (lc 520) with menu answer 1, then key 2 by 0 to repeat. l = 489.996
  // shows three times: once for 600 and once in each end-pigment calculation. The menu is asked
  // only the first time, so the last two records are equal.
  const ProgramRun run = run_in_process("600\r2-80\r1\r20\r3\r");
  const auto lines = run.transcript_lines();
  EXPECT_EQ(count_lines(lines, "   Die Grenzwellenlänge ist l = 489.996"), 3u) << run.transcript;
  EXPECT_EQ(count_lines(lines, "              Berechnung eines Kurzendpigmentes: ** 1 **"), 1u);
  const auto found = records(run.results_file);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[1], found[2]);
}

TEST(Correction, KeyOneAfterOnlyEndPigmentCalculationsCorrectsFromZero) {
  // Only the end-pigment calculation for 520 came before, and it leaves l at 0. Key 1 by 600
  // therefore gives l = 0 + 600 and the record for 600.
  const ProgramRun run = run_in_process("520\r1\r1600\r3\r");
  const auto found = records(run.results_file);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1], record_for_600);
}

TEST(Correction, AnyOtherKeyStillAsksForTheAmountThenEnds) {
  // Key 3 is neither 1 nor 2, yet the amount 5 is still read and echoed. Then the run ends with
  // only the first record.
  const ProgramRun run = run_in_process("600\r35\r");
  EXPECT_EQ(run.exit_status, 0);
  const auto lines = run.transcript_lines();
  EXPECT_EQ(count_lines(lines, " Korrekturbetrag für l oder lc: k=? 5"), 1u) << run.transcript;
  EXPECT_EQ(run.results_file, record_for_600);
  EXPECT_EQ(lines.back(), "Press any key to continue");
}

// Every "X opt = …" value the screen shows.
std::vector<float> shown_x_values(const std::vector<std::string>& lines) {
  std::vector<float> values;
  for (const std::string& line : lines) {
    // Each screen line containing "X opt =" adds one value to the result.
    const std::size_t at = line.find("X opt =");
    // Skipping seven characters passes over "X opt ="; stof then skips the spaces and reads the
    // number, including forms like .878.
    if (at != std::string::npos) values.push_back(std::stof(line.substr(at + 7)));
  }
  return values;
}

// Nothing is reflected beyond 770 nm: a longer wavelength is lc of the pair of 770 nm
// with its pigments, no pigment exceeds the white (X at most 100) and nothing overflows.
TEST(BeyondTheSpectrum, ALongerWavelengthGivesThePigmentsOf770) {
  // The run at 770 is the reference. Each longer wavelength must match it in every line except the
  // first, where its own lc appears beside l = 493.884.
  const ProgramRun at_end = run_in_process("770\r3\r");
  const auto end_record = at_end.results_lines();
  ASSERT_EQ(end_record.size(), 20u) << at_end.results_file;
  // 99999999 lies far beyond the spectrum and must still give finite pigments without an error
  // box.
  for (const char* typed : {"775", "800", "99999999"}) {
    SCOPED_TRACE(typed);
    const ProgramRun run = run_in_process(std::string(typed) + "\r3\r");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.transcript.find("Unhandled Error"), std::string::npos) << run.transcript;
    const auto x_values = shown_x_values(run.transcript_lines());
    ASSERT_EQ(x_values.size(), 2u) << run.transcript;
    for (const float x : x_values) EXPECT_LE(x, 100.0f);

    const auto record = run.results_lines();
    ASSERT_EQ(record.size(), 20u) << run.results_file;
    EXPECT_TRUE(record[0].starts_with("l= 493.884   lc= ")) << record[0];
    EXPECT_NE(record[0], end_record[0]);
    EXPECT_TRUE(std::equal(record.begin() + 1, record.end(), end_record.begin() + 1))
        << run.results_file;
  }
}

TEST(RefusedWavelength, FirstInputBelow380IsAskedAgainWithoutARecord) {
  // Both 100 and the empty line are refused with the 380 nm limit and leave no record. Only 600
  // writes one.
  const ProgramRun run = run_in_process("100\r\r600\r3\r");
  EXPECT_EQ(run.results_file, record_for_600);
  const std::vector<std::string> rows = {
      " Eingabe der Grenzwellenlänge:? 100",
      "   Die Wellenlänge muss mindestens 380 nm betragen.",
      " Eingabe der Grenzwellenlänge:?",
      "   Die Wellenlänge muss mindestens 380 nm betragen.",
      " Eingabe der Grenzwellenlänge:? 600",
  };
  EXPECT_NE(find_rows(run.transcript_lines(), rows), std::string::npos) << run.transcript;
}

TEST(RefusedWavelength, CorrectionBelow380AsksForTheAmountAgainWithTheSameKey) {
  // Key 1 with -200 would make l = 489.996 - 200 = 289.996, below 380, so it is refused. Key 1 is
  // kept, so 110.004 gives l = 600 and a second record equal to the first.
  const ProgramRun run = run_in_process("600\r1-200\r110.004\r3\r");
  const std::vector<std::string> rows = {
      " Korrekturbetrag für l oder lc: k=? -200",
      "   Die Wellenlänge muss mindestens 380 nm betragen.",
      " Korrekturbetrag für l oder lc: k=? 110.004",
      "   Die Grenzwellenlänge ist l = 489.996",
  };
  EXPECT_NE(find_rows(run.transcript_lines(), rows), std::string::npos) << run.transcript;
  EXPECT_EQ(run.results_file, record_for_600 + record_for_600);
}

// A correction that overflows the stored wavelength to infinity is no wavelength: it is
// refused as an amount too large, the amount asked for again with the same key, and
// neither the screen nor the file shows an Inf or a NaN. 3.4028235E38 is the largest
// single, typed as such; adding 1E38 to it overflows too. The amount 0 then corrects
// from the wavelength before.
TEST(RefusedWavelength, CorrectionOverflowingToInfinityAsksForTheAmountAgain) {
  // key is a single char, so it sits directly in front of the amount in the typed text.
  struct Case {
    const char* name;
    const char* first_input;
    char key;
    const char* amount;  // overflows l or lc
    const char* second_record_start;
  };
  const Case cases[] = {
      {"lc of 600 plus 1D308", "600", '2', "1D308", "l= 489.996   lc= 600 \r\n"},
      {"l of 600 plus 1D308", "600", '1', "1D308", "l= 489.996   lc= "},
      {"the largest single plus 1E38", "3.4028235E38", '2', "1E38", "l= 493.884   lc= 3.402823E+38 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first wavelength, the key and the overflowing amount, then the amount 0 with the same
    // key, then 3 to end.
    const ProgramRun run = run_in_process(std::string(c.first_input) + "\r" + c.key + c.amount +
                                          "\r0\r3\r");
    EXPECT_EQ(run.exit_status, 0);
    const std::vector<std::string> rows = {
        std::string(" Korrekturbetrag für l oder lc: k=? ") + c.amount,
        "   Der Korrekturbetrag ist zu groß.",
        " Korrekturbetrag für l oder lc: k=? 0",
    };
    EXPECT_NE(find_rows(run.transcript_lines(), rows), std::string::npos) << run.transcript;
    // Neither text may appear, on the screen or in the file.
    for (const char* not_a_value : {"Inf", "NaN"}) {
      EXPECT_EQ(run.transcript.find(not_a_value), std::string::npos) << run.transcript;
      EXPECT_EQ(run.results_file.find(not_a_value), std::string::npos) << run.results_file;
    }
    const auto found = records(run.results_file);
    ASSERT_EQ(found.size(), 2u) << run.results_file;
    // The amount 0 corrects from the value before the overflow. lc of 600 stays 600. The largest
    // single prints as 3.402823E+38, paired with the l = 493.884 of any wavelength beyond 770.
    EXPECT_EQ(found[1].rfind(c.second_record_start, 0), 0u) << found[1];
  }
}

}  // namespace
}  // namespace optcolour::testing
