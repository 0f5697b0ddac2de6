/*
 * Checks how FrameWriter turns a Screen's picture into terminal output. It redraws only the rows
 * that differ from the last frame it wrote, and writes the screen's character bytes as UTF-8 in
 * colours of the chosen depth. It also places the cursor and shows or hides it. On a 24-row
 * terminal it draws the 24-row window of the 25-row screen that rows_to_show picks. Each writer
 * keeps its last frame as state, so the order of frame calls matters, and forget clears that
 * state.
 */
#include "console/terminal_frame.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace optcolour::console {
namespace {

using terminal_sequence::ColourDepth;

// The rows a frame redraws, in order: the "ESC [ row ; 1 H" that starts each row (not
// the one that places the cursor, which a cursor sequence follows).
std::vector<int> redrawn_rows(const std::string& frame) {
  std::vector<int> rows;
  // The lookahead drops a column-1 position that is directly followed by a cursor show or hide
  // sequence, so only row starts are counted; the pattern is static so it is built once.
  static const std::regex row_start("\x1b\\[(\\d+);1H(?!\x1b\\[\\?25)");
  for (std::sregex_iterator it(frame.begin(), frame.end(), row_start), end; it != end; ++it) {
    rows.push_back(std::stoi((*it)[1]));
  }
  return rows;
}

// Rows 1 to count; by default that is every row of a Screen, the set that a fresh writer or a full
// recolour redraws.
std::vector<int> all_rows(int count = Screen::rows) {
  std::vector<int> rows;
  for (int row = 1; row <= count; ++row) rows.push_back(row);
  return rows;
}

TEST(TerminalFrame, RedrawsOnlyChangedRows) {
  Screen screen;
  FrameWriter writer(ColourDepth::direct);
  EXPECT_EQ(redrawn_rows(writer.frame(picture_of(screen), {})), all_rows());
  // The writer remembers the frame it wrote, so an unchanged picture gives an empty string.
  EXPECT_EQ(writer.frame(picture_of(screen), {}), "");

  screen.set_cursor(5, 1, false);
  screen.print_text("x", false);
  // Printing one character on row 5 changes only that row, so only row 5 is redrawn.
  EXPECT_EQ(redrawn_rows(writer.frame(picture_of(screen), {})), std::vector<int>{5});

  // Cells keep colour numbers: a palette change recolours every cell of that colour.
  screen.set_palette_colour(0, Rgb{0, 0, 170});
  EXPECT_EQ(redrawn_rows(writer.frame(picture_of(screen), {})), all_rows());

  // forget drops the remembered frame, so the next frame redraws every row even though nothing on
  // the screen changed.
  writer.forget();
  EXPECT_EQ(redrawn_rows(writer.frame(picture_of(screen), {})), all_rows());
}

TEST(TerminalFrame, WritesGlyphsInPaletteColours) {
  Screen screen;
  screen.clear_screen();
  screen.set_palette_colour(0, Rgb{0, 0, 170});
  screen.set_foreground(15);
  screen.print_text("Wellenl\x84nge \xDA\xC4\xBF", false);

  // Each depth gets a fresh writer, so each output holds the whole screen, and the printed bytes
  // are expected back as the UTF-8 text searched for on the next line.
  const std::string direct = FrameWriter(ColourDepth::direct).frame(picture_of(screen), {});
  EXPECT_NE(direct.find("Wellenl\u00e4nge \u250c\u2500\u2510"), std::string::npos);
  // Foreground 15 comes out as 255,255,255, and palette colour 0 (now 0,0,170) as the background,
  // each as a 24-bit colour.
  EXPECT_NE(direct.find("\x1b[0;38;2;255;255;255;48;2;0;0;170m"), std::string::npos);

  // Bright white on blue, as the 16 standard colours say it.
  const std::string standard = FrameWriter(ColourDepth::standard).frame(picture_of(screen), {});
  EXPECT_NE(standard.find("\x1b[0;97;44mWellenl\u00e4nge"), std::string::npos);
  EXPECT_EQ(standard.find("38;2"), std::string::npos);

  const std::string plain = FrameWriter(ColourDepth::none).frame(picture_of(screen), {});
  // With no colour depth, only the reset is written before the text.
  EXPECT_NE(plain.find("\x1b[0mWellenl\u00e4nge"), std::string::npos);
  EXPECT_EQ(plain.find("38;2"), std::string::npos);
  EXPECT_EQ(plain.find("48;2"), std::string::npos);
}

// Every colour of the standard palette is itself among the 16 colours; a colour the
// program might set in between goes to the nearest.
TEST(TerminalFrame, StandardColoursAreTheScreensPalette) {
  // Indexed by screen palette colour, not by terminal colour number: colour 1 gives 34 and 44,
  // colour 4 gives 31 and 41, and colours 8 to 15 use the bright forms 90–97 and 100–107.
  const std::string expected[] = {
      "\x1b[0;30;40m",  "\x1b[0;34;44m",  "\x1b[0;32;42m",  "\x1b[0;36;46m",
      "\x1b[0;31;41m",  "\x1b[0;35;45m",  "\x1b[0;33;43m",  "\x1b[0;37;47m",
      "\x1b[0;90;100m", "\x1b[0;94;104m", "\x1b[0;92;102m", "\x1b[0;96;106m",
      "\x1b[0;91;101m", "\x1b[0;95;105m", "\x1b[0;93;103m", "\x1b[0;97;107m",
  };
  for (std::size_t colour = 0; colour < standard_palette.size(); ++colour) {
    const Rgb rgb = standard_palette[colour];
    EXPECT_EQ(terminal_sequence::attributes(rgb, rgb, false, ColourDepth::standard), expected[colour]) << colour;
  }
  // 10,20,160 goes to blue (34), 250,250,240 goes to the bright white background (107), and the
  // true flag appends 7 for reverse video.
  EXPECT_EQ(terminal_sequence::attributes(Rgb{10, 20, 160}, Rgb{250, 250, 240}, true, ColourDepth::standard),
            "\x1b[0;34;107;7m");
}

TEST(TerminalFrame, ShowsTheCursorOnlyWhenAsked) {
  Screen screen;
  FrameWriter writer(ColourDepth::direct);
  const std::string hidden = writer.frame(picture_of(screen), TextCursor{3, 7, false});
  EXPECT_EQ(hidden.find("\x1b[?25h"), std::string::npos);
  EXPECT_TRUE(hidden.ends_with("\x1b[3;7H\x1b[?25l")) << "a hidden cursor still rests at its cell";

  const std::string shown = writer.frame(picture_of(screen), TextCursor{3, 7, true});
  // The picture is unchanged, so no rows are redrawn; only the cursor's move and show are written.
  EXPECT_EQ(shown, "\x1b[3;7H\x1b[?25h");
  EXPECT_EQ(writer.frame(picture_of(screen), TextCursor{3, 7, true}), "");
  // Hiding the cursor again writes the move and the hide even though no cell changed.
  EXPECT_EQ(writer.frame(picture_of(screen), TextCursor{3, 7, false}), "\x1b[3;7H\x1b[?25l");
}

TEST(TerminalFrame, TwentyFourRowsShowRows1To24ThenRows2To25) {
  Screen screen;
  screen.print_text("first", true);
  screen.set_cursor(24, 1, false);
  screen.print_text("row 24", false);
  // With 25 or more terminal rows the whole screen fits, and no window is chosen.
  EXPECT_EQ(rows_to_show(picture_of(screen), 25), ShownRows{});
  EXPECT_EQ(rows_to_show(picture_of(screen), 60), ShownRows{});
  // Row 25 has not been written yet, so the window starts at screen row 1 and holds 24 rows.
  ASSERT_EQ(rows_to_show(picture_of(screen), 24), (ShownRows{1, 24}));

  FrameWriter writer(ColourDepth::direct);
  // The third argument is the window; the cursor at row 24, column 7 sits just after the six
  // characters of "row 24".
  const std::string before = writer.frame(picture_of(screen), {24, 7, false}, {1, 24});
  EXPECT_EQ(redrawn_rows(before), all_rows(24));
  EXPECT_NE(before.find("\x1b[1;1H\x1b[0;38;2;170;170;170;48;2;0;0;0mfirst"), std::string::npos);
  EXPECT_TRUE(before.ends_with("\x1b[24;7H\x1b[?25l"));

  // Writing the last row moves the window down by one, to screen rows 2 to 25.
  screen.use_last_row_region();
  screen.print_text("Press any key to continue", false);
  const ShownRows shown = rows_to_show(picture_of(screen), 24);
  ASSERT_EQ(shown, (ShownRows{2, 24}));
  // Each screen row is now drawn one terminal row higher: row 24 at 23, row 25 at 24, and the
  // cursor at 25;26 lands on 24;26, while row 1's "first" drops out.
  const std::string after = writer.frame(picture_of(screen), {25, 26, false}, shown);
  EXPECT_EQ(redrawn_rows(after), all_rows(24));
  EXPECT_EQ(after.find("first"), std::string::npos);
  EXPECT_NE(after.find("\x1b[23;1H\x1b[0;38;2;170;170;170;48;2;0;0;0mrow 24"), std::string::npos);
  EXPECT_NE(after.find("\x1b[24;1H\x1b[0;38;2;170;170;170;48;2;0;0;0mPress any key"), std::string::npos);
  EXPECT_TRUE(after.ends_with("\x1b[24;26H\x1b[?25l"));
}

TEST(TerminalFrame, SmallTerminalNoticeFitsTheTerminal) {
  // For a terminal of 20 columns by 2 rows, the notice clears the screen and cuts each line to 20
  // characters, so "Please make the term" exactly fills row 1.
  const std::string notice = small_terminal_notice(20, 2);
  EXPECT_NE(notice.find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(redrawn_rows(notice), (std::vector<int>{1, 2}));
  EXPECT_NE(notice.find("\x1b[1;1HPlease make the term\x1b[2;1H"), std::string::npos);
}

}  // namespace
}  // namespace optcolour::console
