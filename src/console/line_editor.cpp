#include "console/line_editor.hpp"

#include "numbers/number_grammar.hpp"

namespace optcolour::console {
namespace {

bool is_ignored(std::uint8_t code) {
  return code == 10 || code == 11 || code == 12 || (code >= 28 && code <= 31);
}

}  // namespace

LineEditor::LineEditor(Screen& screen, Precision precision)
    : screen_(screen), start_(screen), precision_(precision) {}

bool LineEditor::on_key(Key key) {
  if (!key.has_character() || is_ignored(key.code)) return false;
  switch (key.code) {
    case key_code::enter:
      screen_.print_text("", true);
      return true;
    case key_code::backspace:
      if (!edit_text_.empty()) {
        edit_text_.pop_back();
        // Every shorter text was accepted once, on its way to the longer one.
        value_ = edit_text_value(edit_text_, precision_).value_or(0.0);
        redraw();
      }
      return false;
    case key_code::tab:
      for (std::size_t blanks = 8 - edit_text_.size() % 8; blanks > 0; --blanks) type(' ');
      return false;
    case key_code::bell:
      screen_.print_text("\a", false);
      return false;
    default:
      type(key.code);
      return false;
  }
}

// A character that the validation would refuse is not written at all, which leaves
// the screen as writing it and redrawing the line would.
void LineEditor::type(std::uint8_t code) {
  if (edit_text_.size() >= longest_edit_text) return;
  const std::string typed = edit_text_ + static_cast<char>(code);
  const auto value = edit_text_value(typed, precision_);
  if (!value) return;
  edit_text_ = typed;
  value_ = *value;
  screen_.print_text(std::string(1, static_cast<char>(code)), false);
}

void LineEditor::redraw() {
  screen_ = start_;
  screen_.print_text(edit_text_, false);
}

}  // namespace optcolour::console
