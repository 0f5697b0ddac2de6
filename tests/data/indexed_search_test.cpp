// The searches find their row by bisection; reading the rows one by one, as the stream
// is laid out, is the reference they must agree with everywhere: the same row or none,
// and the read position left in the same place.
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "data/data_stream.hpp"

namespace {

using optcolour::data::Cubic;
using optcolour::data::DataStream;
using optcolour::data::Table;

struct ScannedRow {
  float number;  // locus rows only
  double lower;
  double upper;
  std::size_t end_position;  // the read position after the row
  double c0;
};

// The rows of a table as a one-by-one read from its first item gives them.
std::vector<ScannedRow> scan_rows(Table table, std::size_t row_count, bool numbered) {
  DataStream stream;
  stream.reset(table);
  std::vector<ScannedRow> rows;
  for (std::size_t row = 0; row < row_count; ++row) {
    ScannedRow scanned{};
    scanned.number = numbered ? *stream.read_single() : 0.0f;
    scanned.lower = *stream.read_double();
    scanned.upper = *stream.read_double();
    scanned.c0 = *stream.read_double();
    for (int rest = 0; rest < 3; ++rest) stream.read_double();
    scanned.end_position = stream.read_position();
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
  void check(Value value, const std::optional<Cubic>& found, std::size_t position,
             const std::vector<ScannedRow>& rows, const std::optional<std::size_t>& scanned) {
    const bool same = found.has_value() == scanned.has_value() &&
                      (!found || found->c0 == rows[*scanned].c0) &&
                      position == (scanned ? rows[*scanned].end_position : rows.back().end_position);
    if (!same && ++differences_ <= 5) ADD_FAILURE() << "differs at " << value;
  }
  int differences() const { return differences_; }

 private:
  int differences_ = 0;
};

TEST(IndexedSearch, LocusAgreesWithTheScanForEverySingleFrom370To790) {
  for (const auto& [table, row_count] : {std::pair{Table::locus_x, std::size_t{50}},
                                         std::pair{Table::locus_z, std::size_t{35}}}) {
    const std::vector<ScannedRow> rows = scan_rows(table, row_count, true);
    DataStream stream;
    Agreement agreement;
    std::size_t values = 0;
    for (float wavelength = 370.0f; wavelength <= 790.0f;
         wavelength = std::nextafter(wavelength, 800.0f), ++values) {
      const auto found = stream.search_locus(table, wavelength);
      agreement.check(wavelength, found, stream.read_position(), rows, scanned_locus_row(rows, wavelength));
    }
    const auto nan_found = stream.search_locus(table, NAN);
    agreement.check(NAN, nan_found, stream.read_position(), rows, scanned_locus_row(rows, NAN));
    EXPECT_GT(values, 9'000'000u);
    EXPECT_EQ(agreement.differences(), 0);
  }
}

TEST(IndexedSearch, HueAgreesWithTheScanOverADenseSweepAndAtEveryBound) {
  const std::vector<ScannedRow> rows = scan_rows(Table::hue, 64, false);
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
    agreement.check(h, found, stream.read_position(), rows, scanned_hue_row(rows, h));
  }
  EXPECT_EQ(agreement.differences(), 0);
}

}  // namespace
