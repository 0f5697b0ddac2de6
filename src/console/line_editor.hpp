#pragma once

#include <string>

#include "console/console.hpp"
#include "console/key.hpp"
#include "console/screen.hpp"

namespace optcolour::console {

// The editing of one number input on the screen: keys change the edit text, which
// stands on the screen from where the cursor was at the start; a refused key leaves
// text and screen as they were.
class LineEditor {
 public:
  static constexpr std::size_t longest_edit_text = 255;

  // Copies the screen as it is at the input start; the copy is part of the object,
  // so taking it cannot fail.
  LineEditor(Screen& screen, Precision precision);

  // Acts on one key; true once Enter has ended the line.
  bool on_key(Key key);

  const std::string& edit_text() const { return edit_text_; }
  // The value of the edit text, 0 while it is empty.
  double value() const { return value_; }

 private:
  void type(std::uint8_t code);
  void redraw();

  Screen& screen_;
  const Screen start_;
  Precision precision_;
  std::string edit_text_;
  double value_ = 0;
};

}  // namespace optcolour::console
