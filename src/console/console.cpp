/*
 * Keeps a screen model and shows it through one front end, and turns the dialogue's print, palette
 * and input calls into changes of that screen followed by a redraw. Each action first asks
 * open_for_action(), which notices a close request from the front end and latches closed_, so
 * after a close every later call returns at once. Input waits go to the front end, and a wait that
 * yields no key also latches closed_. The constructor hooks the screen's row-leaving and bell
 * events to the front end, so those listeners capture this console.
 */
#include "console/console.hpp"

#include <unistd.h>

#include <string>

#include "console/line_editor.hpp"

namespace optcolour::console {
namespace {

// The text on the second line of the error box; a value no case names falls through to an empty
// line.
const char* message_of(ErrorCode code) {
  switch (code) {
    case ErrorCode::out_of_data: return "Out of DATA";
    case ErrorCode::overflow: return "Overflow";
    case ErrorCode::bad_file_name_or_number: return "Bad file name or number";
    case ErrorCode::file_not_found: return "File not found";
    case ErrorCode::device_unavailable: return "Device unavailable";
    case ErrorCode::permission_denied: return "Permission denied";
    case ErrorCode::path_file_access_error: return "Path/File access error";
    case ErrorCode::path_not_found: return "Path not found";
  }
  return "";
}

}  // namespace

Console::Console(std::unique_ptr<FrontEnd> front_end) : front_end_(std::move(front_end)) {
  // The screen reports the row before it scrolls, so the front end still sees the row that is
  // being left.
  screen_.on_row_left([this](int row) { front_end_->row_left(screen_, row); });
  screen_.on_bell([this] { front_end_->pause_for_bell(); });
}

std::unique_ptr<FrontEnd> Console::standard_front_end() {
  // Both ends must be terminals for terminal mode; otherwise the same two descriptors are used as
  // streams.
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return make_terminal_front_end();
  return make_stream_front_end(STDIN_FILENO, STDOUT_FILENO);
}

void Console::clear_screen() {
  if (!open_for_action()) return;
  screen_.clear_screen();
  show();
}

void Console::set_palette_colour(int colour, Rgb rgb) {
  if (!open_for_action()) return;
  screen_.set_palette_colour(colour, rgb);
  show();
}

void Console::set_foreground(int colour) {
  if (!open_for_action()) return;
  // Only later text takes the new colour, so nothing on the display changes and no redraw is
  // needed.
  screen_.set_foreground(colour);
}

void Console::print_text(std::string_view text, bool end_line) {
  if (!open_for_action()) return;
  screen_.print_text(text, end_line);
  show();
}

void Console::print_item(std::string_view text) {
  if (!open_for_action()) return;
  screen_.print_item(text);
  show();
}

std::optional<double> Console::read_number_line(Precision precision) {
  if (!open_for_action()) return std::nullopt;
  // The editor copies the screen as it stands now, so a Backspace can redraw the edit text from
  // this point; the cursor is shown while the user types.
  LineEditor line(screen_, precision);
  front_end_->show(screen_, true);
  for (;;) {
    const auto key = front_end_->wait_key(screen_);
    if (!key) {
      closed_ = true;
      return std::nullopt;
    }
    const bool finished = line.on_key(*key);
    // The last show after Enter hides the cursor again.
    front_end_->show(screen_, !finished);
    if (finished) return line.value();
  }
}

std::optional<char> Console::read_key() {
  if (!open_for_action()) return std::nullopt;
  const auto key = front_end_->wait_key(screen_);
  if (!key) {
    closed_ = true;
    return std::nullopt;
  }
  // A key without a character has code 0, so it comes back as the character 0.
  return static_cast<char>(key->code);
}

bool Console::report_error(ErrorCode code, int listing) {
  if (!open_for_action()) return false;
  const std::string caption = "Unhandled Error #" + std::to_string(static_cast<int>(code));
  const std::string lines[] = {
      "Line: " + std::to_string(listing) + " (in main module)",
      message_of(code),
      "Continue?",
  };
  if (!front_end_->ask_yes_no(screen_, caption, lines)) return false;
  // A close request that came together with the answer Yes still ends the program.
  return open_for_action();
}

void Console::press_any_key() {
  if (!open_for_action()) return;
  screen_.use_last_row_region();
  screen_.print_text("", true);
  screen_.print_text("Press any key to continue", false);
  show();
  // Keys typed ahead are dropped so that none of them ends the wait before the message has been
  // seen.
  front_end_->discard_typed_keys();
  // Any key ends the wait, and so does closing the window.
  front_end_->wait_key(screen_);
}

bool Console::finish(std::string_view note) {
  // The note goes to the front end before finish(), since finish() is where the terminal is
  // restored and the note shown; closed_ is not consulted, so this runs on every way out.
  const bool shown = front_end_->leave_note(note);
  front_end_->finish(screen_);
  return shown;
}

bool Console::open_for_action() {
  // closed_ never goes back to false, and once it is set the front end is not asked again.
  if (!closed_ && front_end_->close_requested()) closed_ = true;
  return !closed_;
}

void Console::show() { front_end_->show(screen_, false); }

}  // namespace optcolour::console
