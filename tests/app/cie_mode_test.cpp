// "--cie" end to end: the same dialogue on the CIE 1931 functions, with the header and
// the refusal of its own range and a results file of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "app/range_texts.hpp"
#include "colour/observer_locus.hpp"
#include "program_run.hpp"

namespace optcolour::testing {
namespace {

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The values are those of the separate reference script tools/cie_reference.py.
TEST(CieMode, WritesTheCieRecordToItsOwnFile) {
  const ProgramRun run = run_program_cie("600\r3\r");
  EXPECT_EQ(run.exit_status, 0);
  const auto transcript = run.transcript_lines();
  EXPECT_TRUE(has_line(
      transcript, " kompensative Wellenlängen      360 nm -- 493.8 nm    569.6 nm -- 830 nm"));
  EXPECT_TRUE(has_line(transcript, "   Die Grenzwellenlänge ist l = 489.998"));

  ASSERT_TRUE(run.results_file_exists);
  const auto record = run.results_lines();
  ASSERT_GE(record.size(), 20u);
  EXPECT_EQ(record[0], "l= 489.998   lc= 600 \r\n");
  EXPECT_EQ(record[2], "   Ergebnis Mittelpigment: X opt =  45.01631 \r\n");
  EXPECT_EQ(record[4], "                           Z opt =  7.492093 \r\n");
  EXPECT_EQ(record[16], "     Die fartongleiche Wellenl\x84nge ist l1 = 556.275 \r\n");
  EXPECT_EQ(record[17], "     Die fartongleiche Wellenl\x84nge ist l2 =-556.275 \r\n");
}

// The data begin at 360 nm: 359 is refused with that figure, 360 is calculated.
TEST(CieMode, RefusesWavelengthsBelow360Nm) {
  const ProgramRun run = run_program_cie("359\r360\r3\r");
  EXPECT_EQ(run.exit_status, 0);
  const auto transcript = run.transcript_lines();
  EXPECT_TRUE(has_line(transcript, "   Die Wellenlänge muss mindestens 360 nm betragen."));
  EXPECT_TRUE(has_line(transcript, "   Die kompensative Wellenlänge ist lc = 569.588"));
}

std::string one_decimal(double value) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
  return std::string(text, end.ptr);
}

// The header names the bands where the CIE locus gives a compensative wavelength: up to
// the compensative wavelength of its end at 699 nm, and from that of 360 nm on, each
// cut to one decimal towards the inside of its band.
TEST(CieMode, HeaderNamesTheBandEdgesOfTheCieLocus) {
  const colour::ObserverLocus locus;
  const auto first_band_end = locus.compensative(699);
  const auto second_band_start = locus.compensative(360);
  ASSERT_TRUE(first_band_end && second_band_start);
  const std::string header = app::cie_range_texts.band_edges;
  const std::string expected =
      "360 nm -- " + one_decimal(std::floor(static_cast<double>(*first_band_end) * 10) / 10) +
      " nm    " + one_decimal(std::ceil(static_cast<double>(*second_band_start) * 10) / 10) +
      " nm -- 830 nm";
  EXPECT_NE(header.find(expected), std::string::npos) << header << "\n" << expected;
}

}  // namespace
}  // namespace optcolour::testing
