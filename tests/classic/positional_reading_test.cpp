#include <gtest/gtest.h>

#include "classic/data_stream.hpp"

namespace {

using optcolour::classic::CumulativeRead;
using optcolour::classic::DataStream;

// Row k is the k-th row of the cumulative table, 380 nm on in 5-nm steps; read one by
// one from the table's start, the 80th row would run past the end of the stream.
TEST(PositionalReading, RowsUpTo770AndThenOutOfData) {
  const DataStream stream{};
  const struct {
    std::size_t k;
    float X, Y, Z;
    bool out_of_data;
  } cases[] = {
      {0, 0.0018f, 0.0f, 0.0086f, false},       // 380 nm
      {76, 99.9996f, 100.0f, 100.0f, false},    // 760 nm
      {78, 100.0f, 100.0f, 100.0f, false},      // 770 nm
      {79, 0.0f, 0.0f, 0.0f, true},
      {80, 0.0f, 0.0f, 0.0f, true},
  };
  for (const auto& c : cases) {
    const CumulativeRead read = stream.read_cumulative_row_at(c.k);
    EXPECT_EQ(read.out_of_data, c.out_of_data) << c.k;
    EXPECT_EQ(read.row.X, c.X) << c.k;
    EXPECT_EQ(read.row.Y, c.Y) << c.k;
    EXPECT_EQ(read.row.Z, c.Z) << c.k;
  }
}

}  // namespace
