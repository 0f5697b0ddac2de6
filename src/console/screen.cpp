/*
 * Keeps the 80×25 text screen in memory: printing stores each byte at the cursor in the current
 * colours, moves the cursor, and wraps or scrolls through line_advance. A line filled to column 80
 * without being ended leaves the cursor there with a wrap pending, and the next non-empty text
 * advances first. line_advance reports the row being left before it moves, and scrolls only the
 * rows between region_top_ and region_bottom_.
 */
#include "console/screen.hpp"

#include <algorithm>

#include "console/key.hpp"

namespace optcolour::console {
Screen::Screen() : palette_(standard_palette) {}

// The mask keeps any number within the 16 entries: colour 17 reads entry 1.
Rgb Screen::palette_colour(int colour) const { return palette_[colour & 15]; }

void Screen::clear_screen() {
  for (auto& row : cells_) row.fill(Cell{' ', foreground_, background_});
  cursor_row_ = 1;
  cursor_column_ = 1;
  pending_wrap_ = false;
}

void Screen::set_palette_colour(int colour, Rgb rgb) { palette_[colour & 15] = rgb; }

void Screen::set_foreground(int colour) { foreground_ = static_cast<std::uint8_t>(colour & 15); }

void Screen::print_text(std::string_view text, bool end_line) {
  // An empty text that ends the line only drops the pending wrap, so the advance at the end stands
  // for both and the cursor moves down one line, not two.
  if (pending_wrap_) {
    if (!text.empty()) {
      pending_wrap_ = false;
      line_advance();
    } else if (end_line) {
      pending_wrap_ = false;
    }
  }
  bool advanced_by_last = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<std::uint8_t>(text[i]);
    advanced_by_last = false;
    // The bell is neither stored nor moves the cursor.
    if (code == key_code::bell) {
      if (bell_) bell_();
      continue;
    }
    cells_[cursor_row_ - 1][cursor_column_ - 1] = Cell{code, foreground_, background_};
    ++cursor_column_;
    if (cursor_column_ > columns) {
      // Filling column 80 with the text's last character, and no line end, holds the wrap back;
      // with a line end it advances here, and advanced_by_last stops a second advance below.
      if (i + 1 == text.size() && !end_line) {
        cursor_column_ = columns;
        pending_wrap_ = true;
      } else {
        line_advance();
        advanced_by_last = true;
      }
    }
  }
  if (end_line && !advanced_by_last) line_advance();
}

void Screen::print_item(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // An item that would cross column 80 starts a new line first: at column 75, an item of 8 ends at
  // 82. At column 1 or with a wrap pending, no extra advance is made.
  if (!pending_wrap_ && cursor_column_ != 1 && cursor_column_ + length - 1 > columns) {
    line_advance();
  }
  print_text(text, false);
}

void Screen::use_last_row_region() {
  region_top_ = rows;
  region_bottom_ = rows;
  set_cursor(rows, 1, false);
}

void Screen::set_cursor(int row, int column, bool pending_wrap) {
  cursor_row_ = row;
  cursor_column_ = column;
  pending_wrap_ = pending_wrap;
}

void Screen::on_row_left(std::function<void(int row)> listener) {
  row_left_ = std::move(listener);
}

void Screen::on_bell(std::function<void()> listener) { bell_ = std::move(listener); }

void Screen::line_advance() {
  if (row_left_) row_left_(cursor_row_);
  cursor_column_ = 1;
  ++cursor_row_;
  if (cursor_row_ > region_bottom_) {
    // Moves the region's lower rows up one and blanks its last row; with the default region 1-24,
    // rows 2-24 become 1-23 and row 25 stays.
    std::move(cells_.begin() + region_top_, cells_.begin() + region_bottom_,
              cells_.begin() + region_top_ - 1);
    cells_[region_bottom_ - 1].fill(Cell{' ', foreground_, background_});
    cursor_row_ = region_bottom_;
  }
}

}  // namespace optcolour::console
