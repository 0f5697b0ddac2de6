/*
 * Turns the Screen into terminal output. picture_of applies the palette to every cell;
 * rows_to_show picks the rows a terminal of 24 rows shows. FrameWriter compares each picture with
 * the last one it wrote and sends only changed rows and the cursor, so every frame must reach the
 * terminal or forget must be called. small_terminal_notice replaces the picture on a terminal too
 * small.
 */
#include "console/terminal_frame.hpp"

#include <algorithm>
#include <string_view>

#include "console/cp437.hpp"
#include "console/terminal_sequences.hpp"

namespace optcolour::console {
namespace sequence = terminal_sequence;

Picture picture_of(const Screen& screen) {
  Picture picture;
  for (int row = 1; row <= Screen::rows; ++row) {
    for (int column = 1; column <= Screen::columns; ++column) {
      const Cell& cell = screen.cell(row, column);
      // Applying the palette here makes a palette change a changed cell, so its rows are
      // rewritten; only the error box sets inverse.
      picture[row - 1][column - 1] = ShownCell{cell.code, screen.palette_colour(cell.foreground),
                                               screen.palette_colour(cell.background), false};
    }
  }
  return picture;
}

ShownRows rows_to_show(const Picture& picture, int terminal_rows) {
  // Rows 1-25 all fit: the defaults.
  if (terminal_rows >= Screen::rows) return {};
  const ShownRow& last_row = picture[Screen::rows - 1];
  const bool last_row_written =
      std::any_of(last_row.begin(), last_row.end(), [](const ShownCell& cell) { return cell.code != ' '; });
  return {last_row_written ? 2 : 1, fewest_terminal_rows};
}

std::string FrameWriter::frame(const Picture& picture, TextCursor cursor, ShownRows shown) {
  // Rows shown from another first row stand elsewhere on the terminal: all redrawn.
  if (shown != last_shown_) forget();
  last_shown_ = shown;
  std::string out;
  for (int line = 1; line <= shown.count; ++line) {
    const int row = shown.first + line - 2;
    // Without a last picture (after forget) every shown row is written.
    if (last_picture_ && (*last_picture_)[row] == picture[row]) continue;
    // The cursor stays hidden while rows are rewritten, so it does not run across them.
    if (out.empty()) out += sequence::hide_cursor;
    append_row(out, line, picture[row]);
  }
  // The terminal's cursor follows the screen's even while hidden, so it rests where
  // the program waits (a key in row 24 after a calculation), as the user expects.
  const TextCursor placed{std::clamp(cursor.row - shown.first + 1, 1, shown.count), cursor.column,
                          cursor.visible};
  // Rewriting rows moved the terminal's cursor, so it is put back even if the screen cursor did
  // not move.
  if (!out.empty() || last_cursor_ != placed) {
    out += sequence::move_to(placed.row, placed.column);
    out += placed.visible ? sequence::show_cursor : sequence::hide_cursor;
  }
  last_picture_ = picture;
  last_cursor_ = placed;
  return out;
}

void FrameWriter::append_row(std::string& out, int row, const ShownRow& cells) const {
  out += sequence::move_to(row, 1);
  std::string current;
  for (const ShownCell& cell : cells) {
    std::string wanted =
        sequence::attributes(cell.foreground, cell.background, cell.inverse, depth_);
    // current starts empty, so the first cell always writes its attributes; later cells only when
    // theirs differ.
    if (wanted != current) {
      out += wanted;
      current = std::move(wanted);
    }
    out += cp437_to_utf8(std::string_view(reinterpret_cast<const char*>(&cell.code), 1));
  }
}

std::string small_terminal_notice(int columns, int rows) {
  const std::string lines[] = {
      "Please make the terminal larger:",
      "this program needs 80 x 24 characters,",
      "it has " + std::to_string(columns) + " x " + std::to_string(rows) + ".",
  };
  std::string out(sequence::reset_attributes);
  out += sequence::hide_cursor;
  out += sequence::clear;
  // No more lines than the terminal has rows, each cut to its width; a negative width counts as
  // zero.
  const int shown = std::min<int>(rows, std::size(lines));
  for (int i = 0; i < shown; ++i) {
    out += sequence::move_to(i + 1, 1);
    out += lines[i].substr(0, static_cast<std::size_t>(std::max(columns, 0)));
  }
  return out;
}

}  // namespace optcolour::console
