/*
 * Tests the error box: ErrorBoxChoice turns keys into a yes or no answer, and draw_error_box draws
 * the box into a Picture. The choice cases feed keys one at a time, expect no answer before the
 * last key, and compare the answer after it. The drawing tests fill a picture, draw a box with a
 * title and three lines, and check its rows, its centring, and that only the focused button is
 * shown inverse.
 */
#include "console/terminal_error_box.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key.hpp"

namespace optcolour::console {
namespace {

// Keys with a character are built from their code; cursor and Shift-Tab keys use code 0 with a
// scan code from scan.
const Key enter{13};
const Key tab{9};
const Key escape{27};
const Key left{0, scan::left};
const Key right{0, scan::right};
const Key up{0, scan::up};
const Key shift_tab{0, scan::shift_tab};

// answer stays empty when the keys gave no answer.
struct ChoiceCase {
  const char* name;
  std::vector<Key> keys;
  std::optional<bool> answer;  // after the last key; no earlier key answers
};

// Focus starts on Yes; Tab, Shift-Tab, Left and Right each switch it to the other button, so two
// moves bring it back. Y, J, N and their lower case answer at once, whatever the focus.
const std::vector<ChoiceCase> choice_cases = {
    {"Y", {Key{'Y'}}, true},
    {"y", {Key{'y'}}, true},
    {"J", {Key{'J'}}, true},
    {"j", {Key{'j'}}, true},
    {"N", {Key{'N'}}, false},
    {"n", {Key{'n'}}, false},
    {"enter takes yes at first", {enter}, true},
    {"tab to no", {tab, enter}, false},
    {"right to no", {right, enter}, false},
    {"left to no", {left, enter}, false},
    {"shift-tab to no", {shift_tab, enter}, false},
    {"back to yes", {right, left, enter}, true},
    {"tab twice", {tab, tab, enter}, true},
    {"letter after moving the focus", {tab, Key{'y'}}, true},
    {"other keys answer nothing", {Key{'x'}, Key{' '}, escape, up, Key{'1'}}, std::nullopt},
    {"answered after ignored keys", {Key{'x'}, escape, Key{'n'}}, false},
};

TEST(ErrorBoxChoice, AnswersOnlyToItsKeys) {
  for (const ChoiceCase& c : choice_cases) {
    SCOPED_TRACE(c.name);
    ErrorBoxChoice choice;
    std::optional<bool> answer;
    // Every key but the last must return no answer, which makes sure no earlier key ended the
    // choice.
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      answer = choice.press(c.keys[i]);
      if (i + 1 < c.keys.size()) {
        EXPECT_EQ(answer, std::nullopt) << "key " << i;
      }
    }
    EXPECT_EQ(answer, c.answer);
  }
}

// Unlike the screen helper, keeps all 80 cells, dots included, so a row can be compared with a
// full row of dots.
std::string row_text(const Picture& picture, int row) {
  std::string text;
  for (const ShownCell& cell : picture[row - 1]) text += static_cast<char>(cell.code);
  return text;
}

// Every cell is first set to '.', so only rows the box touches differ from 80 dots; eight such
// rows are expected, from the top border with the title to the bottom border.
TEST(ErrorBox, DrawnOverTheMiddleOfTheScreen) {
  Picture picture;
  for (auto& row : picture) row.fill(ShownCell{'.', Rgb{255, 255, 255}, Rgb{0, 0, 170}, false});
  const std::vector<std::string> lines = {"Line: 30 (in main module)", "Out of DATA", "Continue?"};
  draw_error_box(picture, "Unhandled Error #4", lines, true);

  std::vector<std::string> box_rows;
  for (int row = 1; row <= Screen::rows; ++row) {
    const std::string text = row_text(picture, row);
    if (text != std::string(80, '.')) box_rows.push_back(text);
  }
  ASSERT_EQ(box_rows.size(), 8u);
  EXPECT_NE(box_rows[0].find("\xDA\xC4 Unhandled Error #4 \xC4"), std::string::npos);
  EXPECT_NE(box_rows[2].find("\xB3  Line: 30 (in main module)"), std::string::npos);
  EXPECT_NE(box_rows[3].find("Out of DATA"), std::string::npos);
  EXPECT_NE(box_rows[4].find("Continue?"), std::string::npos);
  EXPECT_NE(box_rows[6].find("[ Yes ]   [ No ]"), std::string::npos);
  EXPECT_NE(box_rows[7].find("\xC0\xC4"), std::string::npos);

  // The screen stays visible on both sides of the box, which is centred.
  for (const std::string& row : box_rows) {
    // left and right count the dots on each side; both must be non-zero on the left, and the two
    // may differ by at most one for the box to count as centred.
    const std::size_t left = row.find_first_not_of('.');
    const std::size_t right = 79 - row.find_last_not_of('.');
    EXPECT_GT(left, 0u);
    EXPECT_LE(left > right ? left - right : right - left, 1u) << row;
  }
}

// Collecting the inverse cells of the whole picture must give exactly the focused button's text.
TEST(ErrorBox, FocusedButtonIsInverse) {
  for (const bool yes_focused : {true, false}) {
    Picture picture;
    const std::vector<std::string> lines = {"a", "b", "c"};
    draw_error_box(picture, "Unhandled Error #6", lines, yes_focused);
    std::string inverse_text;
    for (const auto& row : picture) {
      for (const ShownCell& cell : row) {
        if (cell.inverse) inverse_text += static_cast<char>(cell.code);
      }
    }
    EXPECT_EQ(inverse_text, yes_focused ? "[ Yes ]" : "[ No ]");
  }
}

}  // namespace
}  // namespace optcolour::console
