#include "console/terminal_frame.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace optcolour::console {
namespace {

// The rows a frame redraws, in order: the "ESC [ row ; 1 H" that starts each row (not
// the one that places the cursor, which a cursor sequence follows).
std::vector<int> redrawn_rows(const std::string& frame) {
  std::vector<int> rows;
  static const std::regex row_start("\x1b\\[(\\d+);1H(?!\x1b\\[\\?25)");
  for (std::sregex_iterator it(frame.begin(), frame.end(), row_start), end; it != end; ++it) {
    rows.push_back(std::stoi((*it)[1]));
  }
  return rows;
}

std::vector<int> all_rows(int count = Screen::rows) {
  std::vector<int> rows;
  for (int row = 1; row <= count; ++row) rows.push_back(row);
  return rows;
}

TEST(TerminalFrame, RedrawsOnlyChangedRows) {
  Screen screen;
  FrameWriter writer(true);
  EXPECT_EQ(redrawn_rows(writer.frame(picture_of(screen), {})), all_rows());
  EXPECT_EQ(writer.frame(picture_of(screen), {}), "");

  screen.set_cursor(5, 1, false);
  screen.print_text("x", false);
  EXPECT_EQ(redrawn_rows(writer.frame(picture_of(screen), {})), std::vector<int>{5});

  // Cells keep colour numbers: a palette change recolours every cell of that colour.
  screen.set_palette_colour(0, Rgb{0, 0, 170});
  EXPECT_EQ(redrawn_rows(writer.frame(picture_of(screen), {})), all_rows());

  writer.forget();
  EXPECT_EQ(redrawn_rows(writer.frame(picture_of(screen), {})), all_rows());
}

TEST(TerminalFrame, WritesGlyphsInPaletteColours) {
  Screen screen;
  screen.clear_screen();
  screen.set_palette_colour(0, Rgb{0, 0, 170});
  screen.set_foreground(15);
  screen.print_text("Wellenl\x84nge \xDA\xC4\xBF", false);

  const std::string coloured = FrameWriter(true).frame(picture_of(screen), {});
  EXPECT_NE(coloured.find("Wellenl\u00e4nge \u250c\u2500\u2510"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[0;38;2;255;255;255;48;2;0;0;170m"), std::string::npos);

  const std::string plain = FrameWriter(false).frame(picture_of(screen), {});
  EXPECT_NE(plain.find("Wellenl\u00e4nge"), std::string::npos);
  EXPECT_EQ(plain.find("38;2"), std::string::npos);
  EXPECT_EQ(plain.find("48;2"), std::string::npos);
}

TEST(TerminalFrame, ShowsTheCursorOnlyWhenAsked) {
  Screen screen;
  FrameWriter writer(true);
  const std::string hidden = writer.frame(picture_of(screen), TextCursor{3, 7, false});
  EXPECT_EQ(hidden.find("\x1b[?25h"), std::string::npos);
  EXPECT_TRUE(hidden.ends_with("\x1b[3;7H\x1b[?25l")) << "a hidden cursor still rests at its cell";

  const std::string shown = writer.frame(picture_of(screen), TextCursor{3, 7, true});
  EXPECT_EQ(shown, "\x1b[3;7H\x1b[?25h");
  EXPECT_EQ(writer.frame(picture_of(screen), TextCursor{3, 7, true}), "");
  EXPECT_EQ(writer.frame(picture_of(screen), TextCursor{3, 7, false}), "\x1b[3;7H\x1b[?25l");
}

TEST(TerminalFrame, TwentyFourRowsShowRows1To24ThenRows2To25) {
  Screen screen;
  screen.print_text("first", true);
  screen.set_cursor(24, 1, false);
  screen.print_text("row 24", false);
  EXPECT_EQ(rows_to_show(picture_of(screen), 25), ShownRows{});
  EXPECT_EQ(rows_to_show(picture_of(screen), 60), ShownRows{});
  ASSERT_EQ(rows_to_show(picture_of(screen), 24), (ShownRows{1, 24}));

  FrameWriter writer(true);
  const std::string before = writer.frame(picture_of(screen), {24, 7, false}, {1, 24});
  EXPECT_EQ(redrawn_rows(before), all_rows(24));
  EXPECT_NE(before.find("\x1b[1;1H\x1b[0;38;2;170;170;170;48;2;0;0;0mfirst"), std::string::npos);
  EXPECT_TRUE(before.ends_with("\x1b[24;7H\x1b[?25l"));

  screen.use_last_row_region();
  screen.print_text("Press any key to continue", false);
  const ShownRows shown = rows_to_show(picture_of(screen), 24);
  ASSERT_EQ(shown, (ShownRows{2, 24}));
  const std::string after = writer.frame(picture_of(screen), {25, 26, false}, shown);
  EXPECT_EQ(redrawn_rows(after), all_rows(24));
  EXPECT_EQ(after.find("first"), std::string::npos);
  EXPECT_NE(after.find("\x1b[23;1H\x1b[0;38;2;170;170;170;48;2;0;0;0mrow 24"), std::string::npos);
  EXPECT_NE(after.find("\x1b[24;1H\x1b[0;38;2;170;170;170;48;2;0;0;0mPress any key"), std::string::npos);
  EXPECT_TRUE(after.ends_with("\x1b[24;26H\x1b[?25l"));
}

TEST(TerminalFrame, SmallTerminalNoticeFitsTheTerminal) {
  const std::string notice = small_terminal_notice(20, 2);
  EXPECT_NE(notice.find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(redrawn_rows(notice), (std::vector<int>{1, 2}));
  EXPECT_NE(notice.find("\x1b[1;1HPlease make the term\x1b[2;1H"), std::string::npos);
}

}  // namespace
}  // namespace optcolour::console
