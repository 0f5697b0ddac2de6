/*
 * Tests the number line editor that edits text on a Screen and gives its value at Enter. Keys go
 * one at a time to on_key, which returns true only for Enter; edit_text and value are then
 * compared, and so are the screen rows and cursor. The cases show which keys are refused for a
 * given Precision, how the 255-character limit still lets the line be edited, and how a backspace
 * redraws a line that had wrapped onto the next row.
 */
#include "console/line_editor.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "screen_row_text.hpp"

namespace optcolour::console {
namespace {

// Typed keys as bytes; '\0' stands for a key without a character (cursor up).
Key key_of(char c) {
  // The NUL case stands for a key without a character, built as code 0 with a scan code.
  if (c == '\0') return Key{0, 0x48};
  return Key{static_cast<std::uint8_t>(c)};
}

// One typing case: the keys typed, the precision the editor is built with, and the text and value
// expected after Enter.
struct TypingCase {
  std::string keys;
  Precision precision;
  std::string edit_text;
  double value;
};

TEST(LineEditorTyping, KeysGiveEditTextAndValue) {
  using namespace std::string_literals;
  constexpr auto single = Precision::single;
  constexpr auto double_precision = Precision::double_precision;
  // Refused keys leave the text unchanged. For example, in single precision "3.5E38" keeps "3.5E3"
  // (value 3500) because the final 8 is refused, while "3.4E38" is accepted; "1.5D3" keeps the D
  // only in double precision and becomes "1.53" otherwise.
  const TypingCase cases[] = {
      {"1,5", single, "15", 15.0},
      {"12.3456789", single, "12.345678", static_cast<double>(12.345678f)},
      {"123456789", single, "123456789", static_cast<double>(123456789.0f)},
      {"3.5E38", single, "3.5E3", 3500.0},
      {"3.4E38", single, "3.4E38", static_cast<double>(3.4e38f)},
      {"05", single, "0", 0.0},
      {"+5", single, "5", 5.0},
      {" 5", single, "5", 5.0},
      {"E5", single, "5", 5.0},
      {"-", single, "-", 0.0},
      {"", single, "", 0.0},
      {"&H1F", single, "&H1F", 31.0},
      {"1E-", double_precision, "1E-", 1.0},
      {"0.0E5", single, "0.05", static_cast<double>(0.05f)},
      {"1E05", single, "1E0", 1.0},
      {"\"1,5\"", single, "\"15\"", 15.0},
      {"1.5D3", double_precision, "1.5D3", 1500.0},
      {"1.5D3", single, "1.53", static_cast<double>(1.53f)},
      {"1\0"s "2", single, "12", 12.0},
      {"12\t3", single, "123", 123.0},
      {"123\b\b4", single, "14", 14.0},
      {"\b\b7", single, "7", 7.0},
      {"1\n\x0b\x0c\x1c\x1f" "2", single, "12", 12.0},
      {"1\a2", single, "12", 12.0},
      {"1.401297E-45", single, "1.401297E-4", static_cast<double>(1.401297e-4f)},
      {"1.401298E-45", single, "1.401298E-45", std::numeric_limits<float>::denorm_min()},
      {"4.940655E-324", double_precision, "4.940655E-32", 4.940655e-32},
      {"1.7976932E308", double_precision, "1.7976932E30", 1.7976932e30},
  };
  // A fresh screen and editor for each case, so no text or cursor position carries over between
  // cases.
  for (const auto& c : cases) {
    Screen screen;
    LineEditor line(screen, c.precision);
    // Every key before Enter must return false, refused keys included.
    for (char k : c.keys) EXPECT_FALSE(line.on_key(key_of(k))) << c.keys;
    EXPECT_TRUE(line.on_key(Key{13})) << c.keys;
    EXPECT_EQ(line.edit_text(), c.edit_text) << c.keys;
    EXPECT_EQ(line.value(), c.value) << c.keys;
    // After Enter the text stays on row 1 and the cursor moves to the start of row 2.
    EXPECT_EQ(row_text(screen, 1), c.edit_text) << c.keys;
    EXPECT_EQ(screen.cursor_row(), 2) << c.keys;
    EXPECT_EQ(screen.cursor_column(), 1) << c.keys;
  }
}

// The 300 zeros stop once the text holds 255 characters ("1" and 254 zeros). Two backspaces free
// two places, so of "567" only "56" fits.
TEST(LineEditorTyping, EditTextStopsAt255CharactersButStillEdits) {
  Screen screen;
  LineEditor line(screen, Precision::double_precision);
  line.on_key(Key{'1'});
  for (int i = 0; i < 300; ++i) line.on_key(Key{'0'});
  EXPECT_EQ(line.edit_text(), "1" + std::string(254, '0'));
  EXPECT_EQ(line.value(), 1e254);
  line.on_key(Key{8});
  line.on_key(Key{8});
  for (char c : std::string("567")) line.on_key(Key{static_cast<std::uint8_t>(c)});
  EXPECT_EQ(line.edit_text(), "1" + std::string(252, '0') + "56");
  EXPECT_TRUE(line.on_key(Key{13}));
  // 80 + 80 + 80 + 15 characters from column 1: the line ends on row 4.
  EXPECT_EQ(row_text(screen, 4), std::string(13, '0') + "56");
  EXPECT_EQ(screen.cursor_row(), 5);
}

// The prompt is 78 characters, so "12" fills row 1 up to column 80 and "3" starts row 2.
TEST(LineEditorTyping, RedrawPutsBackTheScreenAroundTheEditText) {
  Screen screen;
  std::string prompt(76, 'p');
  prompt += "? ";
  screen.print_text(prompt, false);
  LineEditor line(screen, Precision::single);
  for (char c : std::string("123")) line.on_key(Key{static_cast<std::uint8_t>(c)});
  EXPECT_EQ(row_text(screen, 2), "3");

  // Removing the "3" clears row 2 and puts the cursor back at column 80 of row 1 with a pending
  // wrap, not at column 1 of row 2.
  line.on_key(Key{8});
  EXPECT_EQ(row_text(screen, 1), prompt + "12");
  EXPECT_EQ(row_text(screen, 2), "");
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 80);
  EXPECT_TRUE(screen.pending_wrap());

  // A refused key at a pending wrap leaves everything as it was.
  line.on_key(Key{'x'});
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_TRUE(screen.pending_wrap());

  // Enter from the pending wrap moves only one row, to the start of row 2.
  line.on_key(Key{13});
  EXPECT_EQ(screen.cursor_row(), 2);
  EXPECT_EQ(screen.cursor_column(), 1);
  EXPECT_EQ(line.value(), 12.0);
}

}  // namespace
}  // namespace optcolour::console
