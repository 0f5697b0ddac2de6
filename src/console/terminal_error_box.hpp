#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/key.hpp"
#include "console/terminal_frame.hpp"

namespace optcolour::console {

// The answer of the error box as keys come in: Y or J (either case) is Yes and N is
// No at once; Left, Right, Tab and Shift-Tab move the focus between the two buttons;
// Enter takes the focused one, Yes at first. No other key answers.
class ErrorBoxChoice {
 public:
  std::optional<bool> press(Key key);
  bool yes_focused() const { return yes_focused_; }

 private:
  bool yes_focused_ = true;
};

// Draws the box over the middle of the picture: a frame with the caption in its top
// border, the lines (code page 437 bytes) and the buttons [ Yes ] [ No ], the focused
// one inverse.
void draw_error_box(Picture& picture, std::string_view caption, std::span<const std::string> lines,
                    bool yes_focused);

}  // namespace optcolour::console
