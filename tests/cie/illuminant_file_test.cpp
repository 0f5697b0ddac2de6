#include "cie/illuminant_file.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace optcolour::cie {
namespace {

const SpectralGrid grid = observer_of("1931").grid();

IlluminantFileReading reading_of(const std::string& text, const SpectralGrid& on = grid) {
  std::istringstream in(text);
  return read_illuminant_file(in, on);
}

double at(const IlluminantFileReading& reading, int nm, const SpectralGrid& on = grid) {
  return std::get<0>(reading).at(static_cast<std::size_t>(nm - on.first_nm));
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
  ASSERT_EQ(std::get<0>(reading).size(), 441u);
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
    int line;
    const char* message;
  } cases[] = {
      {"nm,S\n380,1\n400\n780,1\n", 3, "not a wavelength and a value: '400'"},
      {"380,1\n500,x\n780,1\n", 2, "not a wavelength and a value: '500,x'"},
      {"380,1\n500,2,3\n780,1\n", 2, "not a wavelength and a value: '500,2,3'"},
      {"380,1\n500,inf\n780,1\n", 2, "not a finite number: '500,inf'"},
      {"380,1\nnan,1\n780,1\n", 2, "not a finite number: 'nan,1'"},
      {"380,1\n500,-0.5\n780,1\n", 2, "a negative value: '500,-0.5'"},
      {"380,1\n600,1\n600,2\n780,1\n", 3, "the wavelengths must increase: '600,2'"},
      {"380,1\n700,1\n600,2\n780,1\n", 3, "the wavelengths must increase: '600,2'"},
      {"390,1\n780,1\n", 0, "the wavelengths must cover at least 380-780 nm"},
      {"380,1\n779,1\n", 0, "the wavelengths must cover at least 380-780 nm"},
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

// A line's text is shown with control characters replaced and shortened to 40 bytes,
// cut before a UTF-8 character and not inside one, so a bad file can neither write to
// the terminal through the message nor leave half a character in it.
TEST(IlluminantFile, ShowsABadLineSafely) {
  std::string accents;
  for (int i = 0; i < 20; ++i) accents += "é";
  const struct {
    std::string line;
    std::string shown;
  } cases[] = {
      {"\x1b[2J" + std::string(60, 'x'), "'?[2J" + std::string(36, 'x') + "…'"},
      {"500,x\x7f\r", "'500,x?" "?'"},  // DEL and CR
      {"500,x" + accents, "'500,x" + accents.substr(0, 34) + "…'"},   // 'é' is 2 bytes: 5 + 34 of 40
      {"500,xy" + accents, "'500,xy" + accents.substr(0, 34) + "…'"}, // 6 + 34: the cut falls between two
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
