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
      picture[row - 1][column - 1] = ShownCell{cell.code, screen.palette_colour(cell.foreground),
                                               screen.palette_colour(cell.background), false};
    }
  }
  return picture;
}

std::string FrameWriter::frame(const Picture& picture, TextCursor cursor) {
  std::string out;
  for (int row = 0; row < Screen::rows; ++row) {
    if (last_picture_ && (*last_picture_)[row] == picture[row]) continue;
    // The cursor stays hidden while rows are rewritten, so it does not run across them.
    if (out.empty()) out += sequence::hide_cursor;
    append_row(out, row + 1, picture[row]);
  }
  // The terminal's cursor follows the screen's even while hidden, so it rests where
  // the program waits (a key in row 24 after a calculation), as the user expects.
  if (!out.empty() || last_cursor_ != cursor) {
    out += sequence::move_to(cursor.row, cursor.column);
    out += cursor.visible ? sequence::show_cursor : sequence::hide_cursor;
  }
  last_picture_ = picture;
  last_cursor_ = cursor;
  return out;
}

void FrameWriter::append_row(std::string& out, int row, const ShownRow& cells) const {
  out += sequence::move_to(row, 1);
  std::string current;
  for (const ShownCell& cell : cells) {
    std::string wanted =
        sequence::attributes(cell.foreground, cell.background, cell.inverse, colours_);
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
      "this program needs 80 x 25 characters,",
      "it has " + std::to_string(columns) + " x " + std::to_string(rows) + ".",
  };
  std::string out(sequence::reset_attributes);
  out += sequence::hide_cursor;
  out += sequence::clear;
  const int shown = std::min<int>(rows, std::size(lines));
  for (int i = 0; i < shown; ++i) {
    out += sequence::move_to(i + 1, 1);
    out += lines[i].substr(0, static_cast<std::size_t>(std::max(columns, 0)));
  }
  return out;
}

}  // namespace optcolour::console
