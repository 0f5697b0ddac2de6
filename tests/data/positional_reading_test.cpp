#include <vector>

#include <gtest/gtest.h>

#include "console/runtime_errors.hpp"
#include "data/data_stream.hpp"

namespace {

using optcolour::console::ErrorCode;
using optcolour::console::RuntimeErrors;
using optcolour::data::CumulativeRow;
using optcolour::data::DataStream;
using optcolour::data::Table;

struct Report {
  ErrorCode code;
  int listing;
};

class PositionalReading : public ::testing::Test {
 protected:
  PositionalReading() {
    errors.set_reporter([this](ErrorCode code, int listing) {
      reports.push_back({code, listing});
    });
  }

  RuntimeErrors errors;
  DataStream stream{errors};
  std::vector<Report> reports;
};

TEST_F(PositionalReading, ResetGoesToTheFirstItemOfEachTable) {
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
  EXPECT_EQ(stream.read_position(), 5u);

  stream.reset(Table::cumulative);
  EXPECT_EQ(stream.read_single(), 0.0018f);
  EXPECT_EQ(stream.read_single(), 0.0f);
  EXPECT_EQ(stream.read_single(), 0.0086f);
}

TEST_F(PositionalReading, RowsFollowEachOtherUpTo770AndThenRunOutOfData) {
  stream.reset(Table::cumulative);
  std::vector<CumulativeRow> rows;
  for (int k = 0; k < 79; ++k) rows.push_back(stream.read_cumulative_row(100 + k));
  EXPECT_TRUE(reports.empty());

  const CumulativeRow& row_760 = rows[76];  // the 77th row read
  EXPECT_EQ(row_760.X, 99.9996f);
  EXPECT_EQ(row_760.Y, 100.0f);
  EXPECT_EQ(row_760.Z, 100.0f);
  const CumulativeRow& row_770 = rows[78];  // the 79th
  EXPECT_EQ(row_770.X, 100.0f);
  EXPECT_EQ(row_770.Y, 100.0f);
  EXPECT_EQ(row_770.Z, 100.0f);

  const CumulativeRow eightieth = stream.read_cumulative_row(420);
  EXPECT_EQ(eightieth.X, 0.0f);
  EXPECT_EQ(eightieth.Y, 0.0f);
  EXPECT_EQ(eightieth.Z, 0.0f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].code, ErrorCode::out_of_data);
  EXPECT_EQ(reports[0].listing, 420);
  EXPECT_EQ(stream.read_position(), 1217u);
  EXPECT_FALSE(errors.pending());
}

TEST_F(PositionalReading, ReadPastTheEndRecordsOutOfDataAndStaysThere) {
  stream.reset(Table::cumulative);
  for (int item = 980; item < 1217; ++item) stream.read_single();
  EXPECT_FALSE(errors.pending());

  EXPECT_EQ(stream.read_double(), 0.0);
  EXPECT_TRUE(errors.pending());
  EXPECT_EQ(errors.code(), ErrorCode::out_of_data);
  EXPECT_EQ(stream.read_position(), 1217u);
}

// While another failure of the action is pending, a read has no effect.
TEST_F(PositionalReading, ReadWhileAnErrorIsPendingGivesZeroAndKeepsThePosition) {
  stream.reset(Table::locus_x);
  errors.record(ErrorCode::overflow);
  EXPECT_EQ(stream.read_single(), 0.0f);
  EXPECT_EQ(stream.read_double(), 0.0);
  EXPECT_EQ(stream.read_position(), 0u);
  EXPECT_EQ(errors.code(), ErrorCode::overflow);

  errors.end_action(7);
  EXPECT_EQ(stream.read_single(), 1.0f);
}

}  // namespace
