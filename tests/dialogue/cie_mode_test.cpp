// "--cie" end to end: the same dialogue on the CIE 1931 functions, with the header and
// the refusal of its own range and a results file of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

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
  EXPECT_TRUE(has_line(transcript, "   Die Grenzwellenlänge ist l = 489.994"));

  ASSERT_TRUE(run.results_file_exists);
  const auto record = run.results_lines();
  ASSERT_GE(record.size(), 20u);
  EXPECT_EQ(record[0], "l= 489.994   lc= 600 \r\n");
  EXPECT_EQ(record[2], "   Ergebnis Mittelpigment: X opt =  45.02 \r\n");
  EXPECT_EQ(record[4], "                           Z opt =  7.496243 \r\n");
  EXPECT_EQ(record[16], "     Die fartongleiche Wellenl\x84nge ist l1 = 556.277 \r\n");
  EXPECT_EQ(record[17], "     Die fartongleiche Wellenl\x84nge ist l2 =-556.277 \r\n");
}

// Each basis has a records file of its own, named after it: a session on 1964/D65
// leaves its records there and no other file.
TEST(CieMode, EachBasisWritesToAFileNamedAfterIt) {
  const ProgramRun run = run_program_with({"--observer", "1964", "--illuminant", "D65"}, "600\r3\r",
                                          "dedazovo-cie-1964-D65.dat");
  EXPECT_EQ(run.exit_status, 0);
  ASSERT_TRUE(run.results_file_exists);
  EXPECT_TRUE(run.results_file.starts_with("l= ")) << run.results_file;
  EXPECT_TRUE(std::find(run.files_left.begin(), run.files_left.end(), "dedazovo-cie-1964-D65.dat") != run.files_left.end());
  EXPECT_TRUE(std::find(run.files_left.begin(), run.files_left.end(), "dedazovo-cie.dat") == run.files_left.end());
}

// The data begin at 360 nm: 359 is refused with that figure, 360 is calculated.
TEST(CieMode, RefusesWavelengthsBelow360Nm) {
  const ProgramRun run = run_program_cie("359\r360\r3\r");
  EXPECT_EQ(run.exit_status, 0);
  const auto transcript = run.transcript_lines();
  EXPECT_TRUE(has_line(transcript, "   Die Wellenlänge muss mindestens 360 nm betragen."));
  EXPECT_TRUE(has_line(transcript, "   Die kompensative Wellenlänge ist lc = 569.588"));
}

}  // namespace
}  // namespace optcolour::testing
