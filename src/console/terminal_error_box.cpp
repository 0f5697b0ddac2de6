/*
 * Draws the yes/no error box into a Picture and turns keys into its answer. area_for sizes the box
 * from the caption, the lines and the buttons, centres it and keeps it within the screen.
 * BoxPainter places cells relative to the box's top left corner, always black on light grey.
 * draw_error_box paints the frame first, then the title over the top border, the lines and the
 * buttons. ErrorBoxChoice keeps only the focus between calls to press.
 */
#include "console/terminal_error_box.hpp"

#include <algorithm>

#include "console/key.hpp"

namespace optcolour::console {
namespace {

// Code page 437 line drawing.
constexpr std::uint8_t top_left = 0xDA;
constexpr std::uint8_t top_right = 0xBF;
constexpr std::uint8_t bottom_left = 0xC0;
constexpr std::uint8_t bottom_right = 0xD9;
constexpr std::uint8_t horizontal = 0xC4;
constexpr std::uint8_t vertical = 0xB3;

// Black on light grey, as a dialogue box of the PC stands out from the blue screen.
constexpr Rgb box_text{0, 0, 0};
constexpr Rgb box_background{170, 170, 170};

constexpr std::string_view yes_button = "[ Yes ]";
constexpr std::string_view no_button = "[ No ]";
constexpr int button_gap = 3;
constexpr int padding = 2;

struct BoxArea {
  int top;
  int left;
  int height;
  int width;
};

BoxArea area_for(std::string_view caption, std::span<const std::string> lines) {
  // The caption needs two more for the blanks around it in the title; the buttons need 7 + 3 + 6 =
  // 16.
  std::size_t content = std::max(caption.size() + 2, yes_button.size() + button_gap + no_button.size());
  for (const std::string& line : lines) content = std::max(content, line.size());
  // Two padding columns on each side and the two borders: content of 30 gives 36; wider content is
  // cut at 80.
  const int width = std::min<int>(content + 2 * padding + 2, Screen::columns);
  // Border, blank row, the lines, blank row, buttons, border: 3 lines give 8 rows, top index (25 -
  // 8) / 2 = 8. Past 25 rows, only the lines that fit are drawn.
  const int height = std::min<int>(lines.size() + 5, Screen::rows);
  // top and left are 0-based indexes into the picture.
  return {(Screen::rows - height) / 2, (Screen::columns - width) / 2, height, width};
}

class BoxPainter {
 public:
  BoxPainter(Picture& picture, BoxArea area) : picture_(picture), area_(area) {}

  // Puts text at a row of the box (0 its top border) from a column of the box,
  // cut off at its right border.
  void put(int row, int column, std::string_view text, bool inverse = false) {
    // Writing stops before the last column, so the right border is never overwritten.
    for (std::size_t i = 0; i < text.size() && column + static_cast<int>(i) < area_.width - 1; ++i) {
      put_code(row, column + static_cast<int>(i), static_cast<std::uint8_t>(text[i]), inverse);
    }
  }

  void put_code(int row, int column, std::uint8_t code, bool inverse = false) {
    picture_[area_.top + row][area_.left + column] = ShownCell{code, box_text, box_background, inverse};
  }

  void frame() {
    const int last_row = area_.height - 1;
    const int last_column = area_.width - 1;
    for (int row = 0; row <= last_row; ++row) {
      for (int column = 0; column <= last_column; ++column) {
        const bool top = row == 0;
        const bool bottom = row == last_row;
        const bool side = column == 0 || column == last_column;
        std::uint8_t code = ' ';
        if ((top || bottom) && side) {
          code = top ? (column == 0 ? top_left : top_right) : (column == 0 ? bottom_left : bottom_right);
        } else if (top || bottom) {
          code = horizontal;
        } else if (side) {
          code = vertical;
        }
        put_code(row, column, code);
      }
    }
  }

 private:
  Picture& picture_;
  BoxArea area_;
};

}  // namespace

std::optional<bool> ErrorBoxChoice::press(Key key) {
  switch (key.code) {
    case 'Y': case 'y': case 'J': case 'j': return true;
    case 'N': case 'n': return false;
    // Yes until the focus has been moved.
    case key_code::enter: return yes_focused_;
    case key_code::tab: yes_focused_ = !yes_focused_; return std::nullopt;
    // A key with only a scan code; with two buttons, Left, Right and Shift-Tab all just switch the
    // focus.
    case 0:
      if (key.scan == scan::left || key.scan == scan::right || key.scan == scan::shift_tab) {
        yes_focused_ = !yes_focused_;
      }
      return std::nullopt;
    default: return std::nullopt;
  }
}

void draw_error_box(Picture& picture, std::string_view caption, std::span<const std::string> lines,
                    bool yes_focused) {
  const BoxArea area = area_for(caption, lines);
  BoxPainter painter(picture, area);
  painter.frame();
  // The caption goes into the top border with a blank on each side, from column 2.
  std::string title(1, ' ');
  title.append(caption).push_back(' ');
  painter.put(0, padding, title);
  const int text_rows = area.height - 5;
  // Lines start one column past the left border and its padding.
  for (int i = 0; i < text_rows; ++i) painter.put(2 + i, 1 + padding, lines[i]);
  const int buttons_width = yes_button.size() + button_gap + no_button.size();
  // Centred: a box 36 wide puts [ Yes ] at column 10 and [ No ] at 20.
  const int buttons_column = (area.width - buttons_width) / 2;
  const int buttons_row = area.height - 2;
  painter.put(buttons_row, buttons_column, yes_button, yes_focused);
  painter.put(buttons_row, buttons_column + yes_button.size() + button_gap, no_button, !yes_focused);
}

}  // namespace optcolour::console
