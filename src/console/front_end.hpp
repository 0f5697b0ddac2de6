#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/key.hpp"
#include "console/screen.hpp"

namespace optcolour::console {

// Where the screen is shown and keys come from: a terminal, or standard input and
// output as streams. The console model drives one of them and cannot tell which.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Brings the display up to date with the screen; the text cursor is shown at the
  // cursor cell only when asked for (during a number input).
  virtual void show(const Screen& screen, bool cursor_visible) = 0;

  // A line advance is about to leave the row (before any scroll).
  virtual void row_left(const Screen& screen, int row) = 0;

  // Waits for the next key; nothing once the window is closed (or the input ended).
  virtual std::optional<Key> wait_key(const Screen& screen) = 0;

  // Drops the keys typed ahead and not yet taken.
  virtual void discard_typed_keys() = 0;

  // Whether the user has closed the window (Ctrl-C, hang-up, termination, end of input).
  virtual bool close_requested() = 0;

  // The pause of code 7.
  virtual void pause_for_bell() = 0;

  // The error box: a caption and three lines of text, answered Yes (true) or No.
  // The screen stays as it was. Closing the window while the box is open answers No
  // at once, since the program ends either way.
  virtual bool ask_yes_no(const Screen& screen, std::string_view caption,
                          std::span<const std::string> lines) = 0;

  // The last look of the screen before the process ends, and the terminal left as it
  // was found. Called once, on every way out.
  virtual void finish(const Screen& screen) = 0;

  // A line for the terminal's own screen once finish() has taken the program's screen
  // away, where the user still reads it (where the results went). A transcript gets
  // nothing extra, so only the terminal front end shows it. Whether it will be shown.
  virtual bool leave_note(std::string_view) { return false; }

  // The errno of the first write of the screen that failed, 0 if none did, for the
  // program's end to judge (a reader that went away is no error, a full disk is). A
  // terminal that fails is gone, which is closing the window, so only a transcript
  // reports one.
  virtual int output_error() const { return 0; }
};

// Stream mode: keys are the bytes read from in_fd when a key is awaited; the screen is
// a transcript of rows on out_fd.
std::unique_ptr<FrontEnd> make_stream_front_end(int in_fd, int out_fd);

// Terminal mode on standard input and output, which must both be terminals.
std::unique_ptr<FrontEnd> make_terminal_front_end();

}  // namespace optcolour::console
