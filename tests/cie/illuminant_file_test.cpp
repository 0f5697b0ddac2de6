#include "cie/illuminant_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

namespace optcolour::cie {
namespace {

const SpectralGrid grid = observer_of("1931").grid();

IlluminantFileReading reading_of(const std::string& text, const SpectralGrid& on = grid) {
  std::istringstream in(text);
  return read_illuminant_file(in, on);
}

double at(const IlluminantFileReading& reading, int nm, const SpectralGrid& on = grid) {
  return std::get<0>(reading).samples.at(static_cast<std::size_t>(nm - on.first_nm));
}

TEST(IlluminantFile, ReadsEachSeparatorCommentsAndAHeader) {
  const char* same_lamp[] = {
      "nm,S\n380,1\n580,3\n780,1\n",
      "# a lamp\nwavelength\tpower\n380\t1\n580\t3 # peak\n780\t1\n",
      "380 1\n\n580  3\r\n780, 1\n",
  };
  for (const char* text : same_lamp) {
    const auto reading = reading_of(text);
    ASSERT_EQ(reading.index(), 0u) << std::get<1>(reading).message;
    EXPECT_EQ(at(reading, 360), 1.0);  // the end value outside the points
    EXPECT_EQ(at(reading, 380), 1.0);
    EXPECT_EQ(at(reading, 480), 2.0);  // linear between them
    EXPECT_EQ(at(reading, 580), 3.0);
    EXPECT_EQ(at(reading, 680), 2.0);
    EXPECT_EQ(at(reading, 830), 1.0);
  }
}

// The spectrum is sampled on the observer's own grid: from 390 nm for a 2015 observer,
// where light below 390 nm alone is none.
TEST(IlluminantFile, IsSampledOnTheObserversGrid) {
  const SpectralGrid from_390 = observer_of("2015-2").grid();
  const auto reading = reading_of("380,1\n580,3\n780,1\n", from_390);
  ASSERT_EQ(reading.index(), 0u);
  ASSERT_EQ(std::get<0>(reading).samples.size(), 441u);
  EXPECT_DOUBLE_EQ(at(reading, 390, from_390), 1.1);
  EXPECT_EQ(at(reading, 830, from_390), 1.0);
  const auto none = reading_of("300,1\n389,1\n390,0\n780,0\n", from_390);
  ASSERT_EQ(none.index(), 1u);
  EXPECT_EQ(std::get<1>(none).message, "every value from 390 to 830 nm is zero");
  EXPECT_EQ(reading_of("300,1\n389,1\n390,0\n780,0\n").index(), 0u);
}

TEST(IlluminantFile, RefusesWhatIsNotASpectrumWithTheLine) {
  const struct {
    const char* text;
    std::uint64_t line;
    const char* message;
  } cases[] = {
      {"nm,S\n380,1\n400\n780,1\n", 3, "not a wavelength and a value: '400'"},
      {"380,1\n500,x\n780,1\n", 2, "not a wavelength and a value: '500,x'"},
      {"380,1\n500,inf\n780,1\n", 2, "not a wavelength and a value: '500,inf'"},
      {"380,1\nnan,1\n780,1\n", 2, "not a wavelength and a value: 'nan,1'"},
      // A first line that holds a number is no header, however unreadable.
      {"380,1x\n780,1\n", 1, "not a wavelength and a value: '380,1x'"},
      {"\xEF\xBB\xBFnm,S\n380,1\n780 1,5\n", 3,
       "a decimal comma: numbers are written with a decimal point (0.31), and a comma separates fields: '780 1,5'"},
      // Further columns only under a header that names the first two.
      {"380,1,0.1\n780,1,0.1\n", 1,
       "3 fields where a wavelength and a value are expected (further columns are ignored under a header line that "
       "names the first two): '380,1,0.1'"},
      {"S\n380,1,0.1\n780,1,0.1\n", 2,
       "3 fields where a wavelength and a value are expected (further columns are ignored under a header line that "
       "names the first two): '380,1,0.1'"},
      {"380,1\n600,1\n600,2\n780,1\n", 3, "the wavelengths must increase: '600,2'"},
      {"380,1\n700,1\n600,2\n780,1\n", 3, "the wavelengths must increase: '600,2'"},
      {"401,1\n780,1\n", 0, "the wavelengths must cover at least 400-700 nm"},
      {"380,1\n699.5,1\n", 0, "the wavelengths must cover at least 400-700 nm"},
      {"380,0\n780,0\n", 0, "every value from 360 to 830 nm is zero"},
      // Light only below 360 nm, and light too faint for any 1-nm sample to keep.
      {"300,1\n359,0\n380,0\n780,0\n", 0, "every value from 360 to 830 nm is zero"},
      {"380,0\n780,0\n1e300,1e-300\n", 0, "every value from 360 to 830 nm is zero"},
      {"", 0, "no wavelengths and values"},
      {"nm,S\n# nothing\n", 0, "no wavelengths and values"},
  };
  for (const auto& c : cases) {
    const auto reading = reading_of(c.text);
    ASSERT_EQ(reading.index(), 1u) << c.text;
    EXPECT_EQ(std::get<1>(reading).line, c.line) << c.text;
    EXPECT_EQ(std::get<1>(reading).message, c.message);
  }
}

// A byte-order mark, a header of any columns and further columns under it: the file
// reads as its first two columns.
TEST(IlluminantFile, ReadsAMarkedFileAndTheFirstTwoOfItsColumns) {
  for (const char* text : {"\xEF\xBB\xBF" "380,1\n780,1\n", "\xEF\xBB\xBFnm,S\n380,1\n780,1\n",
                           "nm\tS\tuncertainty\n380\t1\t0.1\n780\t1\n", "\"nm\",\"S, relative\"\n380,1\n780,1\n"}) {
    const auto reading = reading_of(text);
    ASSERT_EQ(reading.index(), 0u) << text << ": " << std::get<1>(reading).message;
    EXPECT_EQ(at(reading, 360), 1.0);
    EXPECT_EQ(at(reading, 600), 1.0);
    EXPECT_TRUE(std::get<0>(reading).notes.empty());
  }
}

// A file that covers 400-700 nm keeps its end values beyond, and says where; negative
// noise counts as 0, and is counted.
TEST(IlluminantFile, NotesTheEndsItExtendsAndTheNegativesItCountsAsZero) {
  const struct {
    const char* text;
    std::vector<std::string> notes;
  } cases[] = {
      {"380,1\n730,2\n", {"covers 380-730 nm only: the value at 730 nm is kept up to 830 nm"}},
      {"400,1\n700,1\n",
       {"covers 400-700 nm only: the value at 400 nm is kept from 360 nm, and the value at 700 nm is kept up to "
        "830 nm"}},
      {"380,-2e-9\n390,-1e-9\n400,1\n780,1\n", {"2 negative values counted as 0"}},
      {"390.5,-1\n780,1\n",
       {"1 negative value counted as 0", "covers 390.5-780 nm only: the value at 390.5 nm is kept from 360 nm"}},
  };
  for (const auto& c : cases) {
    const auto reading = reading_of(c.text);
    ASSERT_EQ(reading.index(), 0u) << c.text << ": " << std::get<1>(reading).message;
    EXPECT_EQ(std::get<0>(reading).notes, c.notes);
  }
  const auto short_end = reading_of("380,1\n730,2\n");
  EXPECT_EQ(at(short_end, 730), 2.0);
  EXPECT_EQ(at(short_end, 830), 2.0);
  const auto noisy = reading_of("380,-2e-9\n390,-1e-9\n400,1\n780,1\n");
  EXPECT_EQ(at(noisy, 360), 0.0);
  EXPECT_EQ(at(noisy, 390), 0.0);
  EXPECT_EQ(at(noisy, 395), 0.5);
}

// A line's text is shown with every byte that is not printable ASCII escaped (control
// characters, DEL, and from 0x80 up, where a C1 control may hide) and cut after 40
// bytes, so a bad file can neither write to the terminal through the message nor fill
// it.
TEST(IlluminantFile, ShowsABadLineSafely) {
  std::string accents, shown_accents;
  for (int i = 0; i < 20; ++i) accents += "\xc3\xa9";
  for (int i = 0; i < 17; ++i) shown_accents += "\\xc3\\xa9";
  const struct {
    std::string line;
    std::string shown;
  } cases[] = {
      {"\x1b[2J" + std::string(60, 'x'), "'\\x1b[2J" + std::string(36, 'x') + "...'"},
      {"500,x\x7f\r", "'500,x\\x7f\\x0d'"},                     // DEL and CR
      {"500\tx", "'500\\tx'"},                                 // a tab
      {"500,x\xc3\xa9\x9b", "'500,x\\xc3\\xa9\\x9b'"},          // UTF-8 and a C1 control
      {"500,x" + accents, "'500,x" + shown_accents + "\\xc3...'"},  // 5 + 35 bytes of 40
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto reading = reading_of("380,1\n" + c.line + "\n780,1\n");
    ASSERT_EQ(reading.index(), 1u);
    EXPECT_EQ(std::get<1>(reading).message, "not a wavelength and a value: " + c.shown);
  }
}

}  // namespace
}  // namespace optcolour::cie

namespace optcolour::cie {
namespace {

// A line longer than 64 KiB is refused with its number, however many lines come
// before it, without gathering more of it.
TEST(IlluminantFile, ALineLongerThanTheCapIsRefused) {
  const std::string text = "nm,S\n380,1\n" + std::string(longest_illuminant_line + 1, ' ') + "\n780,1\n";
  const auto reading = reading_of(text);
  ASSERT_EQ(reading.index(), 1u);
  EXPECT_EQ(std::get<1>(reading).line, 3u);
  EXPECT_EQ(std::get<1>(reading).message, "a line longer than 65536 bytes");
  // One byte short of the cap is a line like any other.
  EXPECT_EQ(reading_of("380,1\n" + std::string(longest_illuminant_line - 6, ' ') + "500,1\n780,1\n").index(), 0u);
}

class IlluminantPath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/optcolour-lamp-XXXXXX";
    directory_ = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string directory_;
};

// A name is read as the file it names or refused: a NUL would cut it short to another
// file's name, a FIFO without a writer is an empty file (not a wait for ever), and a
// FIFO written slowly is read to its end, its descriptor waited on with poll.
TEST_F(IlluminantPath, OpensTheFileOnceAndWaitsForNothingThatNeverComes) {
  const SpectralGrid grid = observer_of("1931").grid();
  const std::string lamp = directory_ + "/lamp.txt";
  std::ofstream(lamp) << "380,1\n780,1\n";
  EXPECT_EQ(read_illuminant_path(lamp, grid).index(), 0u);

  const auto with_nul = read_illuminant_path(lamp + std::string(1, '\0') + "junk", grid);
  ASSERT_EQ(with_nul.index(), 1u);
  EXPECT_EQ(std::get<1>(with_nul).error, EINVAL);

  const std::string fifo = directory_ + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto unwritten = std::async(std::launch::async, [&] { return read_illuminant_path(fifo, grid); });
  ASSERT_EQ(unwritten.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  const auto empty = unwritten.get();
  ASSERT_EQ(empty.index(), 1u);
  EXPECT_EQ(std::get<1>(empty).message, "no wavelengths and values");

  // Held open for reading and writing, the FIFO has a writer from the start.
  const int writer = open(fifo.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, "380,1\n", 6), 6);
  auto slowly = std::async(std::launch::async, [&] { return read_illuminant_path(fifo, grid); });
  EXPECT_EQ(slowly.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  ASSERT_EQ(write(writer, "780,1\n", 6), 6);
  close(writer);
  ASSERT_EQ(slowly.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(slowly.get().index(), 0u);
}

}  // namespace
}  // namespace optcolour::cie
