/*
 * Checks DataStream's reading. reset moves the read position to a table's first item, and reads
 * turn items into float or double and advance. Cumulative rows can be read in order or by index.
 * Every read past the last of the 1217 items gives nothing and leaves the position at the end.
 */
#include <vector>

#include <gtest/gtest.h>

#include "data/data_stream.hpp"

namespace {

using optcolour::data::CumulativeRead;
using optcolour::data::CumulativeRow;
using optcolour::data::DataStream;
using optcolour::data::Table;

class PositionalReading : public ::testing::Test {
 protected:
  // Each test gets a fresh stream, so each one starts at item 0.
  DataStream stream;
};

TEST_F(PositionalReading, ResetGoesToTheFirstItemOfEachTable) {
  // A new stream starts at item 0 of the 1217 items.
  EXPECT_EQ(stream.item_count(), 1217u);
  EXPECT_EQ(stream.read_position(), 0u);
  const struct {
    Table table;
    std::size_t item;
  } cases[] = {{Table::locus_z, 350}, {Table::hue, 596}, {Table::cumulative, 980},
               {Table::locus_x, 0}};
  for (const auto& c : cases) {
    stream.reset(c.table);
    EXPECT_EQ(stream.read_position(), c.item);
  }
}

// Items are read in the precision asked for, and the read position follows.
TEST_F(PositionalReading, ReadsConvertTheItemTextAndAdvance) {
  stream.reset(Table::locus_x);
  EXPECT_EQ(stream.read_single(), 1.0f);
  EXPECT_EQ(stream.read_double(), 380.0);
  EXPECT_EQ(stream.read_double(), 385.0);
  EXPECT_EQ(stream.read_double(), 12.8332545414713);
  EXPECT_EQ(stream.read_double(), -9.99122233362143E-02);
  // One single and four doubles were read, so five items are consumed.
  EXPECT_EQ(stream.read_position(), 5u);

  stream.reset(Table::cumulative);
  EXPECT_EQ(stream.read_single(), 0.0018f);
  EXPECT_EQ(stream.read_single(), 0.0f);
  EXPECT_EQ(stream.read_single(), 0.0086f);
}

TEST_F(PositionalReading, RowsFollowEachOtherUpTo770AndThenRunOutOfData) {
  stream.reset(Table::cumulative);
  std::vector<CumulativeRow> rows;
  // 79 rows cover 380 to 770 nm in 5 nm steps: (770 − 380) / 5 + 1.
  for (int k = 0; k < 79; ++k) {
    const CumulativeRead read = stream.read_cumulative_row();
    EXPECT_FALSE(read.out_of_data) << k;
    rows.push_back(read.row);
  }

  const CumulativeRow& row_760 = rows[76];  // the 77th row read
  EXPECT_EQ(row_760.X, 99.9996f);
  EXPECT_EQ(row_760.Y, 100.0f);
  EXPECT_EQ(row_760.Z, 100.0f);
  const CumulativeRow& row_770 = rows[78];  // the 79th
  EXPECT_EQ(row_770.X, 100.0f);
  EXPECT_EQ(row_770.Y, 100.0f);
  EXPECT_EQ(row_770.Z, 100.0f);

  // Done twice to show that running out lasts: each later read gives a zero row and the position
  // stays at 1217.
  for (int again = 0; again < 2; ++again) {
    const CumulativeRead eightieth = stream.read_cumulative_row();
    EXPECT_TRUE(eightieth.out_of_data);
    EXPECT_EQ(eightieth.row.X, 0.0f);
    EXPECT_EQ(eightieth.row.Y, 0.0f);
    EXPECT_EQ(eightieth.row.Z, 0.0f);
    EXPECT_EQ(stream.read_position(), 1217u);
  }
}

// A row that begins before the end and runs past it keeps the items it could read.
TEST_F(PositionalReading, ReadPastTheEndGivesNothingAndStaysThere) {
  stream.reset(Table::cumulative);
  // Reading 236 singles from item 980 leaves only item 1216, the last one, so the next row gets
  // just its X value.
  for (int item = 980; item < 1216; ++item) EXPECT_TRUE(stream.read_single().has_value());
  const CumulativeRead straddling = stream.read_cumulative_row();
  EXPECT_TRUE(straddling.out_of_data);
  EXPECT_EQ(straddling.row.X, 100.0f);
  EXPECT_EQ(straddling.row.Y, 0.0f);
  EXPECT_EQ(stream.read_double(), std::nullopt);
  EXPECT_EQ(stream.read_position(), 1217u);

  // reset still works after the stream has reached its end.
  stream.reset(Table::locus_x);
  EXPECT_EQ(stream.read_single(), 1.0f);
}

}  // namespace

namespace {

// A row read at its place is the row the k-th sequential read gives, and leaves the
// read position where that read would.
TEST(PositionalReadingAt, RowKIsTheKthRowReadAfterAReset) {
  DataStream sequential;
  DataStream direct;
  sequential.reset(Table::cumulative);
  // k runs up to 80, which covers two reads past the 79 rows; both ways of reading must then
  // report out of data at the same position.
  for (std::size_t k = 0; k < 81; ++k) {
    const CumulativeRead expected = sequential.read_cumulative_row();
    const CumulativeRead read = direct.read_cumulative_row_at(k);
    EXPECT_EQ(read.out_of_data, expected.out_of_data) << k;
    EXPECT_EQ(read.row.X, expected.row.X) << k;
    EXPECT_EQ(read.row.Z, expected.row.Z) << k;
    EXPECT_EQ(direct.read_position(), sequential.read_position()) << k;
  }
  // Indexes count from 0, so index 79 is the first row past the end.
  EXPECT_TRUE(direct.read_cumulative_row_at(79).out_of_data);
}

}  // namespace
