#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console/screen.hpp"
#include "console/terminal_sequences.hpp"

namespace optcolour::console {

// A cell as the terminal shows it: the palette already applied, so a palette change
// shows up as a changed cell.
struct ShownCell {
  std::uint8_t code = ' ';
  Rgb foreground{};
  Rgb background{};
  bool inverse = false;
  friend bool operator==(const ShownCell&, const ShownCell&) = default;
};

using ShownRow = std::array<ShownCell, Screen::columns>;
using Picture = std::array<ShownRow, Screen::rows>;

Picture picture_of(const Screen& screen);

// The text cursor; rows and columns count from 1.
struct TextCursor {
  int row = 1;
  int column = 1;
  bool visible = false;
  friend bool operator==(const TextCursor&, const TextCursor&) = default;
};

// The rows of the picture a terminal shows, from its first row on. A terminal of 24
// rows (the default of most terminal emulators) shows rows 1-24, and rows 2-25 once
// row 25 holds text: only the program end writes there ("Press any key to continue").
// Fewer rows than that, or fewer than 80 columns, get the size notice instead.
struct ShownRows {
  int first = 1;
  int count = Screen::rows;
  friend bool operator==(const ShownRows&, const ShownRows&) = default;
};
inline constexpr int fewest_terminal_rows = Screen::rows - 1;
ShownRows rows_to_show(const Picture& picture, int terminal_rows);

// Builds the terminal output that turns the last frame into the next one: every row
// that differs is rewritten whole, the others are left alone; nothing at all when
// nothing changed. Colours are written as deep as the terminal shows them; without
// colours only the inverse attribute is.
class FrameWriter {
 public:
  explicit FrameWriter(terminal_sequence::ColourDepth depth) : depth_(depth) {}

  std::string frame(const Picture& picture, TextCursor cursor, ShownRows shown = {});

  // The terminal was cleared: the next frame draws every row.
  void forget() { last_picture_.reset(); last_cursor_.reset(); }

 private:
  void append_row(std::string& out, int row, const ShownRow& cells) const;

  terminal_sequence::ColourDepth depth_;
  std::optional<Picture> last_picture_;
  std::optional<TextCursor> last_cursor_;
  ShownRows last_shown_;
};

// What a terminal smaller than the screen shows instead, fitted into its size.
std::string small_terminal_notice(int columns, int rows);

}  // namespace optcolour::console
