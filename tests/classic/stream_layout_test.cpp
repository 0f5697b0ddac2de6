/*
 * Checks the embedded data stream's text without going through the program's parser. The text is
 * split at its commas into items, and the total length, the item count and the byte offsets where
 * three tables begin are compared with fixed numbers. The compiled `item_singles` and
 * `item_doubles` must hold exactly the item texts converted. The hue bounds must chain and rise
 * row by row, and the cumulative table's columns must never fall.
 */
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "classic/data_stream.hpp"
#include "classic/embedded_stream.hpp"
#include "classic/item_numbers.hpp"

namespace {

using optcolour::classic::embedded_stream_text;

// The stream's items split at the commas, independently of the data stream's parser.
std::vector<std::string_view> stream_items() {
  // An item ends at its comma, and text after the last comma is not taken; since the stream ends
  // with a comma, as tested below, nothing is dropped: "1,2," gives "1" and "2".
  const std::string_view text = embedded_stream_text();
  std::vector<std::string_view> items;
  std::size_t start = 0;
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
  // Item n starts one past the n-th comma, and item 0 starts at offset 0.
  for (std::size_t i = 0; i < item; ++i) offset = text.find(',', offset) + 1;
  return offset;
}

// `count` items from `first` on, joined with commas.
std::string row_text(std::size_t first, std::size_t count) {
  const std::vector<std::string_view> items = stream_items();
  std::string text;
  for (std::size_t i = first; i < first + count; ++i) {
    if (i > first) text += ",";
    // `at` throws if `first + count` runs past the last item, instead of reading beyond it.
    text += items.at(i);
  }
  return text;
}

// Item indices where the locus-z, hue and cumulative tables begin; the offsets test ties each one
// to its byte offset.
constexpr std::size_t locus_z_start = 350;
constexpr std::size_t hue_start = 596;
constexpr std::size_t cumulative_start = 980;

TEST(StreamLayout, ItemsLengthAndTableOffsets) {
  const std::string_view text = embedded_stream_text();
  EXPECT_EQ(text.size(), 15516u);
  EXPECT_EQ(text.back(), ',');
  EXPECT_EQ(stream_items().size(), 1217u);
  EXPECT_EQ(offset_of_item(locus_z_start), 4476u);
  EXPECT_EQ(offset_of_item(hue_start), 7413u);
  EXPECT_EQ(offset_of_item(cumulative_start), 13830u);
  // The item just before the hue table.
  EXPECT_EQ(stream_items()[595], "0");
}

// The numbers the program reads are its items' texts converted straight to each
// precision, bit for bit.
TEST(StreamLayout, ItemNumbersAreTheItemTextsConverted) {
  const std::vector<std::string_view> items = stream_items();
  ASSERT_EQ(items.size(), optcolour::classic::item_count);
  for (std::size_t i = 0; i < items.size(); ++i) {
    float single = 0;
    double wide = 0;
    std::from_chars(items[i].data(), items[i].data() + items[i].size(), single);
    std::from_chars(items[i].data(), items[i].data() + items[i].size(), wide);
    // `memcmp` compares the stored bits, so even a difference that `==` would overlook, such as
    // the sign of a zero, fails.
    EXPECT_EQ(std::memcmp(&single, &optcolour::classic::item_singles[i], sizeof single), 0) << items[i];
    EXPECT_EQ(std::memcmp(&wide, &optcolour::classic::item_doubles[i], sizeof wide), 0) << items[i];
  }
}

// The 490-nm bound, the upper bound of the 495–490 row and the lower of 490–485, is
// where rounding straight to 15 digits would give a different last digit.
TEST(StreamLayout, HueBoundsRiseWithoutGaps) {
  const std::vector<std::string_view> items = stream_items();
  // Hue rows are 6 items each: `hue_start + 6 * row` is a row's first bound, and `+ 1` its second.
  EXPECT_EQ(items[hue_start + 6 * 41 + 1], "18.1104422319982");
  EXPECT_EQ(items[hue_start + 6 * 42], "18.1104422319982");
  for (std::size_t row = 1; row < 64; ++row) {
    // `6 * row - 5` is the second item of the previous row, so each row starts where the one
    // before ended, and within a row the first bound is below the second.
    EXPECT_EQ(items[hue_start + 6 * row], items[hue_start + 6 * row - 5]) << "row " << row;
    EXPECT_LT(std::stod(std::string(items[hue_start + 6 * row])),
              std::stod(std::string(items[hue_start + 6 * row + 1])))
        << "row " << row;
  }
}

TEST(StreamLayout, CumulativeTableAsPublished) {
  EXPECT_EQ(row_text(cumulative_start, 3), "0.0018,0,0.0086");        // 380 nm
  // Rows are 3 items and 5 nm apart, so row 24 is 380 + 24 × 5 = 500 nm.
  EXPECT_EQ(row_text(cumulative_start + 3 * 24, 3), "16.5919,7.9069,96.6528");  // 500 nm
  EXPECT_EQ(row_text(cumulative_start + 3 * 76, 3), "99.9996,100,100");  // 760 nm
  EXPECT_EQ(row_text(cumulative_start + 3 * 78, 3), "100,100,100");      // 770 nm

  const std::vector<std::string_view> items = stream_items();
  for (std::size_t column = 0; column < 3; ++column) {
    // Rows 1 to 78 are compared with the row above them, covering the 79 rows from 380 to 770 nm;
    // each column may stay level but never fall.
    for (std::size_t row = 1; row < 79; ++row) {
      const std::size_t item = cumulative_start + 3 * row + column;
      EXPECT_LE(std::stod(std::string(items[item - 3])), std::stod(std::string(items[item])))
          << "row " << row << " column " << column;
    }
  }
}

}  // namespace
