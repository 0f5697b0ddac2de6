// The searches find their row by bisection; reading the rows one by one, as the stream
// is laid out, is the reference they must agree with everywhere: the same row or none.
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "classic/data_stream.hpp"
#include "classic/item_numbers.hpp"

namespace {

using optcolour::classic::Cubic;
using optcolour::classic::DataStream;
using optcolour::classic::Table;

struct ScannedRow {
  float number;  // locus rows only
  double lower;
  double upper;
  double c0;
};

// The rows of a table as a one-by-one read from its first item gives them.
std::vector<ScannedRow> scan_rows(std::size_t first_item, std::size_t row_count, bool numbered) {
  using optcolour::classic::item_doubles;
  std::size_t item = first_item;
  std::vector<ScannedRow> rows;
  for (std::size_t row = 0; row < row_count; ++row) {
    ScannedRow scanned{};
    scanned.number = numbered ? optcolour::classic::item_singles[item++] : 0.0f;
    scanned.lower = item_doubles[item++];
    scanned.upper = item_doubles[item++];
    scanned.c0 = item_doubles[item++];
    item += 3;
    rows.push_back(scanned);
  }
  return rows;
}

// The first row that holds the wavelength, read one row after another, or nothing.
std::optional<std::size_t> scanned_locus_row(const std::vector<ScannedRow>& rows, float wavelength) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const float lower = static_cast<float>(rows[row].lower);
    const float upper = static_cast<float>(rows[row].upper);
    const bool in_gap_before = row > 0 && rows[row].number == rows[row - 1].number + 1.0f &&
                               static_cast<float>(rows[row - 1].upper) < wavelength;
    if ((lower <= wavelength || in_gap_before) && wavelength <= upper) return row;
  }
  return std::nullopt;
}

std::optional<std::size_t> scanned_hue_row(const std::vector<ScannedRow>& rows, double h) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].lower <= h && h <= rows[row].upper) return row;
  }
  return std::nullopt;
}

// Counts the values where the search and the scan disagree, and shows the first few.
class Agreement {
 public:
  template <typename Value>
  void check(Value value, const std::optional<Cubic>& found, const std::vector<ScannedRow>& rows,
             const std::optional<std::size_t>& scanned) {
    const bool same = found.has_value() == scanned.has_value() &&
                      (!found || found->c0 == rows[*scanned].c0);
    if (!same && ++differences_ <= 5) ADD_FAILURE() << "differs at " << value;
  }
  int differences() const { return differences_; }

 private:
  int differences_ = 0;
};

TEST(IndexedSearch, LocusAgreesWithTheScanForEverySingleFrom370To790) {
  // Each table's first item and rows, as the stream lays them out.
  const struct {
    Table table;
    std::size_t first_item;
    std::size_t row_count;
  } tables[] = {{Table::locus_x, 0, 50}, {Table::locus_z, 350, 35}};
  for (const auto& [table, first_item, row_count] : tables) {
    const std::vector<ScannedRow> rows = scan_rows(first_item, row_count, true);
    DataStream stream;
    Agreement agreement;
    std::size_t values = 0;
    for (float wavelength = 370.0f; wavelength <= 790.0f;
         wavelength = std::nextafter(wavelength, 800.0f), ++values) {
      const auto found = stream.search_locus(table, wavelength);
      agreement.check(wavelength, found, rows, scanned_locus_row(rows, wavelength));
    }
    const auto nan_found = stream.search_locus(table, NAN);
    agreement.check(NAN, nan_found, rows, scanned_locus_row(rows, NAN));
    EXPECT_GT(values, 9'000'000u);
    EXPECT_EQ(agreement.differences(), 0);
  }
}

TEST(IndexedSearch, HueAgreesWithTheScanOverADenseSweepAndAtEveryBound) {
  const std::vector<ScannedRow> rows = scan_rows(596, 64, false);
  std::vector<double> values;
  for (int step = 0; step <= 4'000'000; ++step) values.push_back(0.0 + 30.0 * step / 4'000'000);
  for (const ScannedRow& row : rows) {
    for (const double bound : {row.lower, row.upper}) {
      values.insert(values.end(), {std::nextafter(bound, 0.0), bound, std::nextafter(bound, 30.0)});
    }
  }
  values.push_back(NAN);
  DataStream stream;
  Agreement agreement;
  for (const double h : values) {
    const auto found = stream.search_hue(h);
    agreement.check(h, found, rows, scanned_hue_row(rows, h));
  }
  EXPECT_EQ(agreement.differences(), 0);
}

}  // namespace
