#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace optcolour::console {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 16 standard colours of a PC's text screen, the palette every screen starts
// with; the program itself changes only colour 0.
inline constexpr std::array<Rgb, 16> standard_palette = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

// One character cell: a code page 437 byte and colour numbers into the palette.
struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The 80×25 text screen: cells, palette, cursor, pending wrap and the scrolling text
// region. It knows nothing of any terminal; front ends draw it.
class Screen {
 public:
  static constexpr int rows = 25;
  static constexpr int columns = 80;

  Screen();

  // Rows and columns count from 1.
  const Cell& cell(int row, int column) const { return cells_[row - 1][column - 1]; }
  Rgb palette_colour(int colour) const;
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  bool pending_wrap() const { return pending_wrap_; }

  void clear_screen();
  void set_palette_colour(int colour, Rgb rgb);
  void set_foreground(int colour);
  void print_text(std::string_view text, bool end_line);
  void print_item(std::string_view text);

  // The program end's region: row 25 alone, the cursor at its start.
  void use_last_row_region();

  // The edit line of a number input puts back what it copied.
  void set_cursor(int row, int column, bool pending_wrap);

  // Called with the cursor's row when a line advance leaves it (before any scroll).
  void on_row_left(std::function<void(int row)> listener);
  // Called for code 7 among written characters: the 250 ms pause.
  void on_bell(std::function<void()> listener);

 private:
  void line_advance();

  std::array<std::array<Cell, columns>, rows> cells_;
  std::array<Rgb, 16> palette_;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool pending_wrap_ = false;
  int region_top_ = 1;
  int region_bottom_ = 24;
  std::function<void(int)> row_left_;
  std::function<void()> bell_;
};

}  // namespace optcolour::console
