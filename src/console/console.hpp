#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "console/error_code.hpp"
#include "console/front_end.hpp"
#include "console/screen.hpp"
#include "numbers/precision.hpp"

namespace optcolour::console {

using numbers::Precision;

// The text console the dialogue drives: the screen model shown through one front end.
// Closing the window is looked at before every action and during every wait. Once it
// is closed the console is done: every later action does nothing and every input gives
// nothing, and the dialogue, which looks at closed() before anything it does beyond the
// console, returns to the program's end.
class Console {
 public:
  explicit Console(std::unique_ptr<FrontEnd> front_end);
  // The screen's listeners refer to this console, so it stays where it was made.
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // The terminal front end when standard input and output are both terminals, the
  // stream front end otherwise.
  static std::unique_ptr<FrontEnd> standard_front_end();

  const Screen& screen() const { return screen_; }

  void clear_screen();
  void set_palette_colour(int colour, Rgb rgb);
  void set_foreground(int colour);
  void print_text(std::string_view text, bool end_line);
  void print_item(std::string_view text);

  // Line input of one number, ended by Enter; the value of the accepted edit text in
  // the precision asked for (a single value comes back widened exactly), 0 when empty.
  // Nothing once the window is closed.
  std::optional<double> read_number_line(Precision precision);

  // Waits for one key without echo: its character, or 0 for a key without one.
  // Nothing once the window is closed.
  std::optional<char> read_key();

  // The error box for a failure's code and the failing action's listing number. True
  // if the user continues; false on No or when the window is closed.
  bool report_error(ErrorCode code, int listing);

  // Whether the window has been closed (or the input has ended).
  bool closed() const { return closed_; }

  // "Press any key to continue" on row 25 and the wait for one key.
  void press_any_key();

  // The last look of the screen, and the terminal left as it was found; a terminal
  // then shows the note on its own screen. Once, last. Whether the note was shown.
  bool finish(std::string_view note = {});

  // The errno of the first failed write of the screen, or 0.
  int output_error() const { return front_end_->output_error(); }

 private:
  // Whether the action may go on: false once the window is closed.
  bool open_for_action();
  void show();

  Screen screen_;
  std::unique_ptr<FrontEnd> front_end_;
  bool closed_ = false;
};

}  // namespace optcolour::console
