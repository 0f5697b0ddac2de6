#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <thread>

#include "console/front_end.hpp"
#include "console/input_wait.hpp"
#include "console/key_decoder.hpp"
#include "console/terminal_error_box.hpp"
#include "console/terminal_frame.hpp"
#include "console/terminal_output.hpp"
#include "console/terminal_sequences.hpp"
#include "console/terminal_session.hpp"
#include "console/terminal_signals.hpp"
#include "process/ending_signals.hpp"

namespace optcolour::console {
namespace {

// Keys that arrive together (a paste, typing during a calculation) all wait their
// turn; only beyond this many pending keys are further ones dropped.
constexpr std::size_t most_pending_keys = 4096;
// Long enough for the rest of a sequence sent in one go, short enough that ESC
// alone does not feel slow.
constexpr std::chrono::milliseconds escape_time_out{60};
constexpr std::chrono::milliseconds bell_pause{250};
// How long the note after the end may wait for a slow terminal.
constexpr std::chrono::milliseconds note_patience{250};

// No colours where NO_COLOR asks for none; 24-bit colour only where the terminal
// says it has it, since a terminal without it may show something else entirely;
// otherwise the 16 standard colours, which every colour terminal has.
terminal_sequence::ColourDepth colour_depth() {
  const char* no_color = std::getenv("NO_COLOR");
  if (no_color != nullptr && no_color[0] != '\0') return terminal_sequence::ColourDepth::none;
  const char* colorterm = std::getenv("COLORTERM");
  const std::string_view depth = colorterm != nullptr ? colorterm : "";
  if (depth == "truecolor" || depth == "24bit") return terminal_sequence::ColourDepth::direct;
  return terminal_sequence::ColourDepth::standard;
}

TextCursor cursor_of(const Screen& screen, bool visible) {
  return TextCursor{screen.cursor_row(), screen.cursor_column(), visible};
}

class TerminalFrontEnd final : public FrontEnd {
 public:
  TerminalFrontEnd() : frames_(colour_depth()) {}

  void show(const Screen& screen, bool cursor_visible) override {
    cursor_visible_ = cursor_visible;
    present(picture_of(screen), cursor_of(screen, cursor_visible));
  }

  void row_left(const Screen&, int) override {}

  std::optional<Key> wait_key(const Screen& screen) override {
    for (;;) {
      enqueue(read_available_keys());
      if (close_requested()) return std::nullopt;
      present(picture_of(screen), cursor_of(screen, cursor_visible_));
      if (!queue_.empty()) {
        const Key key = queue_.front();
        queue_.pop_front();
        return key;
      }
      if (auto key = wait_for_keys()) enqueue({*key});
    }
  }

  void discard_typed_keys() override {
    queue_.clear();
    decoder_.reset();
    tcflush(STDIN_FILENO, TCIFLUSH);
  }

  bool close_requested() override { return close_signalled(); }

  void pause_for_bell() override { std::this_thread::sleep_for(bell_pause); }

  bool ask_yes_no(const Screen& screen, std::string_view caption,
                  std::span<const std::string> lines) override {
    // Keys typed before the box opened belong to the program, not to the box.
    enqueue(read_available_keys());
    ErrorBoxChoice choice;
    std::optional<bool> answer;
    while (!answer) {
      // Closing (Ctrl-C, a signal, the terminal gone) answers at once, as No does:
      // the program ends either way.
      if (close_requested()) return false;
      Picture picture = picture_of(screen);
      draw_error_box(picture, caption, lines, choice.yes_focused());
      present(picture, TextCursor{});
      std::vector<Key> keys = read_available_keys();
      if (keys.empty()) {
        if (auto key = wait_for_keys()) keys.push_back(*key);
      }
      for (const Key key : keys) {
        if (answer) {
          enqueue({key});
        } else {
          answer = choice.press(key);
        }
      }
    }
    present(picture_of(screen), cursor_of(screen, cursor_visible_));
    return *answer;
  }

  void finish(const Screen&) override {
    restore_terminal();
    if (!note_.empty()) write_last_to_terminal(note_ + '\n', note_patience);
  }

  bool leave_note(std::string_view line) override {
    note_ = line;
    return true;
  }

 private:
  // Draws the picture, or the size notice while the terminal is too small. After a
  // resize or a stop the terminal is cleared and everything drawn anew.
  void present(const Picture& picture, TextCursor cursor) {
    const auto fits = [this] {
      return size_.columns >= Screen::columns && size_.rows >= fewest_terminal_rows;
    };
    if (take_stop_request()) {
      stop_with_terminal_put_back();
      // The going on is the one just come back from.
      take_continued();
      size_known_ = false;
    }
    if (take_continued()) {
      take_terminal_again();
      size_known_ = false;
    }
    if (take_resize() || !size_known_) {
      size_ = terminal_size();
      size_known_ = true;
      frames_.forget();
      if (fits()) {
        std::string cleared(terminal_sequence::reset_attributes);
        cleared += terminal_sequence::clear;
        write_to_terminal(cleared, take_keys_);
      } else {
        write_to_terminal(small_terminal_notice(size_.columns, size_.rows), take_keys_);
      }
    }
    if (!fits()) return;
    const std::string frame = frames_.frame(picture, cursor, rows_to_show(picture, size_.rows));
    // A frame given up for closing leaves the terminal showing what no one knows.
    if (!frame.empty() && !write_to_terminal(frame, take_keys_)) frames_.forget();
  }

  // Every byte waiting on the terminal, as keys. The end of input or a failed read
  // means the terminal is gone, which closes the program.
  std::vector<Key> read_available_keys() {
    std::vector<Key> keys;
    while (!hung_up_ && input_waiting(STDIN_FILENO)) {
      char bytes[256];
      const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
      if (count < 0 && errno == EINTR) continue;
      // A terminal inherited non-blocking has merely nothing more yet.
      if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (count <= 0) {
        hung_up_ = true;
        signal_close();
        break;
      }
      DecodedInput decoded = decoder_.decode(std::string_view(bytes, static_cast<std::size_t>(count)));
      if (decoded.close_requested) process::note_ending_signal(SIGINT);
      keys.insert(keys.end(), decoded.keys.begin(), decoded.keys.end());
    }
    return keys;
  }

  // Waits for input, a signal or the end of an unfinished sequence; in the last case
  // a lone ESC comes back as its key.
  std::optional<Key> wait_for_keys() {
    const bool unfinished = decoder_.sequence_unfinished();
    const InputWait waited =
        wait_for_input(STDIN_FILENO, unfinished ? std::optional(escape_time_out) : std::nullopt);
    if (waited == InputWait::timed_out) return decoder_.time_out();
    return std::nullopt;
  }

  void enqueue(const std::vector<Key>& keys) {
    for (const Key key : keys) {
      if (queue_.size() < most_pending_keys) queue_.push_back(key);
    }
  }

  // Keys typed while a frame waits for a slow terminal.
  const std::function<void()> take_keys_ = [this] { enqueue(read_available_keys()); };
  TerminalSession session_;
  KeyDecoder decoder_;
  FrameWriter frames_;
  std::deque<Key> queue_;
  TerminalSize size_{};
  bool size_known_ = false;
  bool cursor_visible_ = false;
  bool hung_up_ = false;
  std::string note_;
};

}  // namespace

std::unique_ptr<FrontEnd> make_terminal_front_end() { return std::make_unique<TerminalFrontEnd>(); }

}  // namespace optcolour::console
