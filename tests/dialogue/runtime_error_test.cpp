// Failures while the calculator runs: the results file that cannot be opened or
// written, and the colour moment's overflow; and a standard output that goes away,
// which needs a process of its own. Real files and devices, no mocks.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "in_process_run.hpp"
#include "program_run.hpp"
#include "worked_examples.hpp"

namespace optcolour::testing {
namespace {

// Builds the four transcript rows of one error box, in the order the tests look for them with
// find_rows: heading with the code, the listing line, the message, then the Continue? prompt.
std::vector<std::string> error_box(int code, int listing, const std::string& message) {
  return {"Unhandled Error #" + std::to_string(code),
          "Line: " + std::to_string(listing) + " (in main module)", message, "Continue?"};
}

std::size_t count_boxes(const ProgramRun& run, int code) {
  // Each box has exactly one heading row, so counting rows equal to it counts the boxes with that
  // code.
  const auto lines = run.transcript_lines();
  return static_cast<std::size_t>(
      std::count(lines.begin(), lines.end(), "Unhandled Error #" + std::to_string(code)));
}

// The transcript without the boxes, which come between the screen rows.
std::vector<std::string> screen_lines(const ProgramRun& run) {
  std::vector<std::string> lines;
  const auto all = run.transcript_lines();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].starts_with("Unhandled Error #")) {
      // Together with the loop's own step, this skips the heading and the three rows after it, the
      // four rows error_box describes, so only screen rows are kept.
      i += 3;
    } else {
      lines.push_back(all[i]);
    }
  }
  return lines;
}

// Twenty y answers, one for each Continue? prompt; the tests that use it expect twenty boxes.
std::string yes_to_every_line_of_a_record() { return std::string(20, 'y'); }

TEST(ResultsFileFailure, DirectoryInTheWayIsFileNotFoundAndEveryLineThenBadFileName) {
  // The leading y answers the box shown when the file cannot be opened, then 600 is entered, then
  // the twenty answers, then 3 ends the dialogue.
  const ProgramRun run = run_in_process("y600\r" + yes_to_every_line_of_a_record() + "3\r",
                                     [](const std::string& directory) {
                                       std::filesystem::create_directory(directory + "/dedazovo.dat");
                                     });
  EXPECT_EQ(run.exit_status, 1);
  const auto lines = run.transcript_lines();
  // Index 0 means the code 53 box comes first, before any screen row.
  EXPECT_EQ(find_rows(lines, error_box(53, 3, "File not found")), 0u) << run.transcript;
  EXPECT_NE(find_rows(lines, error_box(52, 86, "Bad file name or number")), std::string::npos);
  EXPECT_NE(find_rows(lines, error_box(52, 314, "Bad file name or number")), std::string::npos);
  // The boxes at listings 86 and 314 are among these twenty.
  EXPECT_EQ(count_boxes(run, 52), 20u);
  // The screen dialogue itself goes on unchanged.
  EXPECT_NE(find_rows(screen_lines(run), screen_for_600), std::string::npos);
  EXPECT_EQ(lines.back(), "Press any key to continue");
}

// A link whose target directory does not exist gives code 76 rather than the 53 of the directory
// case.
TEST(ResultsFileFailure, LinkIntoAMissingDirectoryIsPathNotFound) {
  const ProgramRun run = run_in_process("n", [](const std::string& directory) {
    std::filesystem::create_symlink(directory + "/missing/dedazovo.dat", directory + "/dedazovo.dat");
  });
  EXPECT_EQ(run.exit_status, 1);
  const auto lines = run.transcript_lines();
  EXPECT_EQ(find_rows(lines, error_box(76, 3, "Path not found")), 0u) << run.transcript;
}

// Answering n to the opening box ends with status 1 before the header or the final prompt is
// written.
TEST(ResultsFileFailure, AnsweringNoEndsAtOnceWithoutTheHeader) {
  const ProgramRun run = run_in_process("n600\r", [](const std::string& directory) {
    std::filesystem::create_directory(directory + "/dedazovo.dat");
  });
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.transcript.find("Wellenl"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.transcript.find("Press any key"), std::string::npos) << run.transcript;
}

// No leading y here: /dev/full opens, so the first box only comes with the first write.
TEST(ResultsFileFailure, FullDeviceFailsEveryLineWhileTheDialogueGoesOn) {
  const ProgramRun run = run_in_process("600\r" + yes_to_every_line_of_a_record() + "3\r",
                                     [](const std::string& directory) {
                                       std::filesystem::create_symlink("/dev/full", directory + "/dedazovo.dat");
                                     });
  EXPECT_EQ(run.exit_status, 1);
  const auto lines = run.transcript_lines();
  EXPECT_NE(find_rows(lines, error_box(75, 86, "Path/File access error")), std::string::npos) << run.transcript;
  EXPECT_EQ(count_boxes(run, 75), 20u);
  EXPECT_NE(find_rows(screen_lines(run), screen_for_600), std::string::npos);
}

// The test expects the code 68 box as the transcript's first rows, instead of the run waiting for
// a reader.
TEST(ResultsFileFailure, NamedPipeWithoutReaderIsADeviceNotReadyNotAHang) {
  const ProgramRun run = run_in_process("n", [](const std::string& directory) {
    mkfifo((directory + "/dedazovo.dat").c_str(), 0600);
  });
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(find_rows(run.transcript_lines(), error_box(68, 3, "Device unavailable")), 0u) << run.transcript;
}

// With standard output closed the run still exits 0, and the results file is byte for byte the 600
// nm record.
TEST(StandardOutput, ClosedOutputLeavesTheResultsFileToTheResults) {
  const ProgramRun run = run_program("600\r3\r", {}, Output::closed);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.results_file, record_for_600);
}

// Only the exit status is checked: 0, as for a normal end.
TEST(StandardOutput, ReaderGoneEndsTheProgramLikeClosingTheWindow) {
  const ProgramRun run = run_program("600\r3\r", {}, Output::pipe_without_reader);
  EXPECT_EQ(run.exit_status, 0);
}

// No classic wavelength reaches a moment beyond its rounding's range (nothing is
// reflected beyond 770 nm, so no pigment exceeds the white); this basis's middle-gap
// pigment 0, 400, 0 has M = 565.69, which does.
class FarPigmentBasis final : public colour::Basis {
 public:
  // A function-local static, so the reference returned stays valid for the whole run.
  const colour::BasisFacts& facts() const override {
    static constexpr colour::BasisFacts far_pigment_facts{
        "far-pigment basis", "far-pigment", "far-pigment.dat", 400.0f, {"400", "400", "700", "700"},
        "400", "700", "no locus", "test xy", "test observer", "E", "E: the test white",
        "test white", ""};
    return far_pigment_facts;
  }
  colour::ExtendedTristimulus white() const override { return {1, 1, 1}; }
  const std::vector<colour::LocusSample>& spectral_locus() const override { return locus_; }

 protected:
  // Each override ignores its arguments and returns fixed values, so every wavelength reaches the
  // same middle pair with the pigment 0, 400, 0.
  std::optional<float> compensative(float) const override { return 450.0f; }
  PigmentPair middle_pair(float, float) const override { return {{50, 50, 50}, {0, 400, 0}, {}}; }
  PigmentPair end_pair(float) const override { return {}; }
  colour::HueSides hue_sides(float, float) const override { return {520.0, std::nullopt}; }

 private:
  // Never filled, so spectral_locus always returns an empty list.
  std::vector<colour::LocusSample> locus_;
};

TEST(ColourMomentOverflow, ShowsTheBoxAndAMomentOfZero) {
  // 600 is entered, y answers the Overflow box, and 3 ends; the status is still 0.
  const ProgramRun run = run_in_process(FarPigmentBasis(), "600\ry3\r");
  EXPECT_EQ(run.exit_status, 0);
  auto rows = error_box(6, 562, "Overflow");
  // The box must sit directly before this row.
  rows.push_back("   Farbwertanteile");
  const auto lines = run.transcript_lines();
  EXPECT_NE(find_rows(lines, rows), std::string::npos) << run.transcript;
  // After the overflow the moment is shown as 0.
  EXPECT_NE(find_rows(lines, {"   Farbmoment: M voll = 0"}), std::string::npos) << run.transcript;
}

}  // namespace
}  // namespace optcolour::testing
