/*
 * Checks the embedded stream's text without using DataStream's parser: its length, its item count,
 * the table offsets, chosen rows item for item, and the order of the bounds and cumulative values.
 * Items are text, each ending in a comma. The four tables sit back to back at fixed item indexes,
 * so any edit to the text must keep these counts.
 */
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/data_stream.hpp"

namespace {

using optcolour::data::embedded_stream_text;

// The stream's items split at the commas, independently of the data stream's parser.
std::vector<std::string_view> stream_items() {
  const std::string_view text = embedded_stream_text();
  std::vector<std::string_view> items;
  std::size_t start = 0;
  // The text ends with a comma, so every item is followed by one, and nothing after the last comma
  // becomes an item.
  for (std::size_t comma = text.find(','); comma != std::string_view::npos;
       comma = text.find(',', start)) {
    items.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return items;
}

std::size_t offset_of_item(std::size_t item) {
  const std::string_view text = embedded_stream_text();
  std::size_t offset = 0;
  // Gives the offset just past the item-th comma, with item 0 at offset 0; this relies on that
  // comma being present.
  for (std::size_t i = 0; i < item; ++i) offset = text.find(',', offset) + 1;
  return offset;
}

// `count` items from `first` on, joined with commas.
std::string row_text(std::size_t first, std::size_t count) {
  const std::vector<std::string_view> items = stream_items();
  std::string text;
  for (std::size_t i = first; i < first + count; ++i) {
    if (i > first) text += ",";
    // at() throws if the requested row runs past the last item.
    text += items.at(i);
  }
  return text;
}

// These follow from the row sizes: locus_x is 50 rows of 7 items and ends at 350, and locus_z is
// 35 rows of 7 and ends at 595. Item 595 is a lone "0". Hue is 64 rows of 6 and ends at 980, and
// cumulative is 79 rows of 3 and ends at 1217.
constexpr std::size_t locus_x_start = 0;
constexpr std::size_t locus_z_start = 350;
constexpr std::size_t hue_start = 596;
constexpr std::size_t cumulative_start = 980;

TEST(StreamLayout, ItemsLengthAndTableOffsets) {
  const std::string_view text = embedded_stream_text();
  // 15516 characters, ending with the trailing comma.
  EXPECT_EQ(text.size(), 15516u);
  EXPECT_EQ(text.back(), ',');
  EXPECT_EQ(stream_items().size(), 1217u);
  EXPECT_EQ(offset_of_item(locus_z_start), 4476u);
  EXPECT_EQ(offset_of_item(hue_start), 7413u);
  EXPECT_EQ(offset_of_item(cumulative_start), 13830u);
  // The lone item between the locus_z table and the hue table.
  EXPECT_EQ(stream_items()[595], "0");
}

struct QuotedRow {
  std::size_t first_item;
  const char* text;
};

TEST(StreamLayout, LocusRowsAreStoredAsQuoted) {
  // Table rows are 7 items; locus rows 1–23 are stored rows 0–22, rows 38 on follow.
  const QuotedRow rows[] = {
      {locus_x_start + 7 * 0,
       "1,380,385,12.8332545414713,-9.99122233362143E-02,2.62889442413187E-04,"
       "-2.30604774046655E-07"},
      {locus_x_start + 7 * 22,
       "23,490,495,-1064.03022619236,6.52656459858262,-1.33341787413778E-02,"
       "9.07441022611994E-06"},
      {locus_x_start + 7 * 23,
       "38,565,570,190.059042566551,-1.02127554805684,1.82026668625748E-03,"
       "-1.07397432163576E-06"},
      {locus_x_start + 7 * 49,
       "64,695,700,-42.3949998251159,0.184807849552688,-2.63987127053993E-04,"
       "1.25708155739997E-07"},
      {locus_z_start + 7 * 0,
       "1,380,385,-27.8267137337833,0.22615149060143,-5.95117236895187E-04,"
       "5.22032663943147E-07"},
      {locus_z_start + 7 * 22,
       "23,490,495,-1875.9918661356,11.2641563620214,-2.24933111400495E-02,"
       "1.49415537190323E-05"},
      {locus_z_start + 7 * 23,
       "38,565,570,-115.741858483715,0.614467857558694,-1.08717700229731E-03,"
       "6.41061960882496E-07"},
      {locus_z_start + 7 * 31,
       "46,605,610,-54.2391313583938,0.266842764124657,-4.3752252656941E-04,"
       "2.39083347852137E-07"},
      {locus_z_start + 7 * 32, "47,610,622.5,0.0002,0,0,0"},
      {locus_z_start + 7 * 33, "48,622.5001,642.5,0.0001,0,0,0"},
      {locus_z_start + 7 * 34, "49,642.5001,770,0,0,0,0"},
  };
  // Each row's 7 items are joined again and must match the quoted text exactly, so the number
  // formatting matters, not just the value; the last locus_z rows carry only a constant term, and
  // each lower bound sits 0.0001 above the previous upper bound.
  for (const QuotedRow& row : rows) EXPECT_EQ(row_text(row.first_item, 7), row.text);
}

TEST(StreamLayout, HueRowsAreStoredAsQuoted) {
  // Hue rows are 6 items with no row number: lower bound, upper bound, then four coefficients.
  const QuotedRow rows[] = {
      {hue_start + 6 * 0,
       "3.65299990773201,3.654,-19793665351.5916,16255416822.1635,-4449882898.49761,"
       "406048261.565618"},
      {hue_start + 6 * 1,
       "3.654,3.656,9144190250.60319,-7503085314.28539,2052170231.34609,-187096523.130943"},
      {hue_start + 6 * 25,
       "6.20762286860582,6.55499799277399,727.700852530816,-40.9471822146622,"
       "3.65322846095423,-0.164257858627008"},
      {hue_start + 6 * 26,
       "6.55499799277399,6.90913659664288,775.164275510926,-62.669579353923,"
       "6.96709631617048,-0.33277394659883"},
      {hue_start + 6 * 62,
       "22.7141987212017,22.7157360406091,2209885720375.37,-291874787294.295,"
       "12849969489.9683,-188575974.568224"},
      {hue_start + 6 * 63,
       "22.7157360406091,22.7167512690355,-3682370276042.24,486298015808.009,"
       "-21407023182.9153,314115091.097181"},
  };
  for (const QuotedRow& row : rows) EXPECT_EQ(row_text(row.first_item, 6), row.text);
}

// The 490-nm bound, the upper bound of the 495–490 row and the lower of 490–485, is
// where rounding straight to 15 digits would give a different last digit.
TEST(StreamLayout, HueBoundsRiseWithoutGaps) {
  const std::vector<std::string_view> items = stream_items();
  // Item 6·41 + 1 is row 41's upper bound and item 6·42 is row 42's lower bound, and both must
  // hold the same text.
  EXPECT_EQ(items[hue_start + 6 * 41 + 1], "18.1104422319982");
  EXPECT_EQ(items[hue_start + 6 * 42], "18.1104422319982");
  for (std::size_t row = 1; row < 64; ++row) {
    // Item 6·row − 5 is the previous row's upper bound (that row starts at 6·row − 6, plus 1), so
    // each lower bound must repeat it character for character, leaving no gap.
    EXPECT_EQ(items[hue_start + 6 * row], items[hue_start + 6 * row - 5]) << "row " << row;
    // Within a row, the lower bound must be below the upper bound.
    EXPECT_LT(std::stod(std::string(items[hue_start + 6 * row])),
              std::stod(std::string(items[hue_start + 6 * row + 1])))
        << "row " << row;
  }
}

TEST(StreamLayout, CumulativeTableAsPublished) {
  // Rows are X, Y and Z at 5 nm steps from 380 nm: row 24 is 500 nm, row 76 is 760 nm and row 78
  // is 770 nm.
  EXPECT_EQ(row_text(cumulative_start, 3), "0.0018,0,0.0086");        // 380 nm
  EXPECT_EQ(row_text(cumulative_start + 3 * 24, 3), "16.5919,7.9069,96.6528");  // 500 nm
  EXPECT_EQ(row_text(cumulative_start + 3 * 76, 3), "99.9996,100,100");  // 760 nm
  EXPECT_EQ(row_text(cumulative_start + 3 * 78, 3), "100,100,100");      // 770 nm

  const std::vector<std::string_view> items = stream_items();
  // No column may decrease from one row to the next, comparing the values as parsed by stod.
  for (std::size_t column = 0; column < 3; ++column) {
    for (std::size_t row = 1; row < 79; ++row) {
      const std::size_t item = cumulative_start + 3 * row + column;
      EXPECT_LE(std::stod(std::string(items[item - 3])), std::stod(std::string(items[item])))
          << "row " << row << " column " << column;
    }
  }
}

}  // namespace
