#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "console/front_end.hpp"
#include "console/runtime_errors.hpp"
#include "console/screen.hpp"

namespace optcolour::console {

enum class Precision { single, double_precision };

// The text console the dialogue drives: the screen model shown through one front end.
// Closing the window is looked at before every action and during every wait; it ends
// the process at once with exit status 0.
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
  double read_number_line(Precision precision);

  // Waits for one key without echo: its character, or 0 for a key without one.
  char read_key();

  // The error box for a pending code and the failing action's listing number. Returns
  // if the user continues; on No the files are closed and the process ends with 0.
  void report_error(ErrorCode code, int listing);

  // What must happen before the process ends on any way out (closing the results file).
  void on_exit(std::function<void()> close_files);

  // "Press any key to continue" on row 25, one key, exit status 0.
  [[noreturn]] void end_program();

 private:
  void check_close();
  void show();
  void close_files();
  [[noreturn]] void exit_process();

  Screen screen_;
  std::unique_ptr<FrontEnd> front_end_;
  std::function<void()> close_files_;
};

}  // namespace optcolour::console
