#include <charconv>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classic/published_locus.hpp"

namespace {

struct CsvPoint {
  int wavelength;
  double x;
  double y;
};

// The csv read here on its own, not through the generator's reader, so that a fault
// in that reader shows as a difference.
std::vector<CsvPoint> csv_points() {
  std::ifstream csv(LOCUS_SAMPLES_CSV);
  std::string line;
  std::getline(csv, line);  // header
  std::vector<CsvPoint> points;
  while (std::getline(csv, line)) {
    if (line.empty()) continue;
    CsvPoint point{};
    const char* at = line.data();
    const char* end = line.data() + line.size();
    at = std::from_chars(at, end, point.wavelength).ptr + 1;
    at = std::from_chars(at, end, point.x).ptr + 1;
    std::from_chars(at, end, point.y);
    points.push_back(point);
  }
  return points;
}

// Every published point, with its wavelength, in the csv's order and nothing more:
// the drawn locus is the published one.
TEST(PublishedLocus, HoldsEveryPointOfThePublishedTable) {
  const std::vector<CsvPoint> expected = csv_points();
  ASSERT_EQ(expected.size(), 65u) << LOCUS_SAMPLES_CSV;
  const auto table = optcolour::classic::published_locus();
  ASSERT_EQ(table.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].wavelength);
    EXPECT_EQ(table[i].wavelength, expected[i].wavelength);
    EXPECT_EQ(table[i].x, expected[i].x);
    EXPECT_EQ(table[i].y, expected[i].y);
  }
}

}  // namespace
