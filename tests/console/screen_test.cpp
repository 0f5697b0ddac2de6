/*
 * Tests the Screen cell grid: wrapping and pending wrap for text and items, scrolling, the
 * last-row region, the bell, and colours. A table of write sequences starts each case at a set
 * column of row 1 and compares the cursor, the pending-wrap flag and the row texts. Further tests
 * register listeners with on_row_left and on_bell and check what they see. The colour test shows
 * that cells hold palette indexes, so a palette change after clearing alters the colour shown
 * without rewriting the cells.
 */
#include "console/screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_row_text.hpp"

namespace optcolour::console {
namespace {

// One write: an item goes to print_item and a text goes to print_text; end_line matters only for
// text.
struct Write {
  enum { text, item } kind;
  std::string content;
  bool end_line = false;
};

// start_column places the cursor on row 1 before the writes; the rows after it are checked from
// row 1 on, and rows past the list are not checked.
struct WritingCase {
  const char* name;
  int start_column;
  std::vector<Write> writes;
  int row;
  int column;
  bool pending_wrap;
  std::vector<std::string> rows;  // rows 1, 2, ... as expected after the writes
};

// Exactly one screen row wide, so writing it leaves the cursor at column 80 with a pending wrap.
const std::string full_line(80, 'a');

TEST(ScreenWriting, CursorAndRowsAfterWrites) {
  // An item is moved to the next row when it would pass column 80: from column 75, seven
  // characters would end at column 81, so they go to row 2 and the cursor ends at column 8; six
  // characters end at 80 and stay. Text is never moved this way and splits at the edge instead.
  const WritingCase cases[] = {
      {"80 characters ended advance one row", 1,
       {{Write::text, full_line, true}}, 2, 1, false, {full_line, ""}},
      {"80 characters then an empty ended text advance one row", 1,
       {{Write::text, full_line, false}, {Write::text, "", true}}, 2, 1, false,
       {full_line, ""}},
      {"a full line leaves a pending wrap in column 80", 1,
       {{Write::text, full_line, false}}, 1, 80, true, {full_line, ""}},
      {"an empty text without line end keeps the pending wrap", 1,
       {{Write::text, full_line, false}, {Write::text, "", false}}, 1, 80, true,
       {full_line, ""}},
      {"text continuing a full line begins on the next row", 1,
       {{Write::text, full_line, false}, {Write::text, "xy", false}}, 2, 3, false,
       {full_line, "xy"}},
      {"a long text wraps", 1,
       {{Write::text, full_line + "bcd", true}}, 3, 1, false, {full_line, "bcd", ""}},
      {"an item that would pass column 80 moves to the next row", 75,
       {{Write::item, "1234567"}}, 2, 8, false, {"", "1234567"}},
      {"an item that just fits stays and leaves a pending wrap", 75,
       {{Write::item, "123456"}}, 1, 80, true,
       {std::string(74, ' ') + "123456", ""}},
      {"an item longer than a line in column 1 wraps", 1,
       {{Write::item, full_line + "bcd"}}, 2, 4, false, {full_line, "bcd"}},
      {"a prompt is not fitted", 75,
       {{Write::text, "1234567", false}}, 2, 2, false,
       {std::string(74, ' ') + "123456", "7"}},
  };
  for (const auto& c : cases) {
    Screen screen;
    screen.set_cursor(1, c.start_column, false);
    for (const auto& w : c.writes) {
      if (w.kind == Write::item) {
        screen.print_item(w.content);
      } else {
        screen.print_text(w.content, w.end_line);
      }
    }
    EXPECT_EQ(screen.cursor_row(), c.row) << c.name;
    EXPECT_EQ(screen.cursor_column(), c.column) << c.name;
    EXPECT_EQ(screen.pending_wrap(), c.pending_wrap) << c.name;
    // Rows are 1-based; row_text drops trailing blanks, so an empty string means a blank row.
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(row_text(screen, static_cast<int>(i) + 1), c.rows[i]) << c.name;
    }
  }
}

// Row 25 is written first; the 24th line end on row 24 then scrolls rows 1 to 24 up by one,
// dropping "row 1" while row 25 stays unchanged.
TEST(ScreenWriting, ScrollsRowsOneTo24AndLeavesRow25) {
  Screen screen;
  screen.set_cursor(25, 1, false);
  screen.print_text("bottom", false);
  screen.set_cursor(1, 1, false);
  std::vector<int> rows_left;
  // Registered after the set-up writes, so only the 24 line ends of the loop are recorded.
  screen.on_row_left([&](int row) { rows_left.push_back(row); });
  for (int row = 1; row <= 24; ++row) screen.print_text("row " + std::to_string(row), true);

  EXPECT_EQ(row_text(screen, 1), "row 2");
  EXPECT_EQ(row_text(screen, 23), "row 24");
  EXPECT_EQ(row_text(screen, 24), "");
  EXPECT_EQ(row_text(screen, 25), "bottom");
  EXPECT_EQ(screen.cursor_row(), 24);
  // The listener sees the row the cursor leaves, before the scroll moves it.
  ASSERT_EQ(rows_left.size(), 24u);
  EXPECT_EQ(rows_left.front(), 1);
  EXPECT_EQ(rows_left.back(), 24);
}

// After use_last_row_region a line end scrolls row 25 by itself: "old" is gone, rows 1 and 24 are
// untouched, and the new text is drawn with the foreground set earlier.
TEST(ScreenWriting, LastRowRegionScrollsRow25Alone) {
  Screen screen;
  screen.set_foreground(15);
  screen.print_text("dialogue", false);
  screen.set_cursor(25, 1, false);
  screen.print_text("old", false);
  screen.use_last_row_region();
  screen.print_text("", true);
  screen.print_text("Press any key to continue", false);

  EXPECT_EQ(row_text(screen, 1), "dialogue");
  EXPECT_EQ(row_text(screen, 24), "");
  EXPECT_EQ(row_text(screen, 25), "Press any key to continue");
  EXPECT_EQ(screen.cell(25, 40).foreground, 15);
  EXPECT_EQ(screen.cursor_row(), 25);
  EXPECT_EQ(screen.cursor_column(), 26);
}

// The bell calls the listener once but takes no cell, so "B" lands in column 2 and the cursor ends
// at column 3.
TEST(ScreenWriting, BellPausesAndWritesNoCell) {
  Screen screen;
  int bells = 0;
  screen.on_bell([&] { ++bells; });
  screen.print_text("A\aB", false);
  EXPECT_EQ(bells, 1);
  EXPECT_EQ(row_text(screen, 1), "AB");
  EXPECT_EQ(screen.cursor_column(), 3);
}

// The default palette starts black at 0 and white at 15. Cleared cells store background index 0,
// so setting colour 0 after the clear still changes how they are drawn.
TEST(ScreenColours, ClearingUsesCurrentColoursAndPaletteAppliesAtDrawTime) {
  Screen screen;
  EXPECT_EQ(screen.palette_colour(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(screen.palette_colour(15), (Rgb{255, 255, 255}));

  // The start-up order: the screen is cleared before colour 0 is changed.
  screen.print_text("x", false);
  screen.clear_screen();
  screen.set_palette_colour(0, {0, 0, 170});
  screen.set_foreground(15);
  screen.print_text("Hi", false);

  const Cell cleared = screen.cell(10, 10);
  EXPECT_EQ(cleared.code, ' ');
  EXPECT_EQ(cleared.background, 0);
  EXPECT_EQ(screen.palette_colour(cleared.background), (Rgb{0, 0, 170}));
  // A Cell compares by character code, foreground index and background index.
  EXPECT_EQ(screen.cell(1, 1), (Cell{'H', 15, 0}));
  EXPECT_EQ(screen.cursor_column(), 3);
}

}  // namespace
}  // namespace optcolour::console
