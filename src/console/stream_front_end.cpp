#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "console/cp437.hpp"
#include "console/front_end.hpp"
#include "console/input_wait.hpp"
#include "output/writer.hpp"

namespace optcolour::console {
namespace {

// The Delete key after its ESC.
constexpr std::string_view delete_key_rest = "[3~";

// Standard input and output as streams, for scripts and pipes: keys are the input's
// bytes, taken one read(2) at a time only when a key is awaited, so whatever a later
// read needs stays in the pipe; the screen becomes a transcript of its rows. The
// transcript is gathered and handed over in one write before every wait and at the
// end, so a reader sees every prompt before the program waits for its answer. A
// transcript that cannot be written (`optcolour | head` once head has gone) closes the
// window like the end of input does.
class StreamFrontEnd final : public FrontEnd {
 public:
  StreamFrontEnd(int in_fd, int out_fd) : in_fd_(in_fd), out_(out_fd) {}

  void show(const Screen&, bool) override {}

  void row_left(const Screen& screen, int row) override { send_row(screen, row); }

  // What is still to come waits in the input; if nothing does, the user is to type,
  // and sees first what the row holds so far (a prompt).
  std::optional<Key> wait_key(const Screen& screen) override {
    if (!input_is_waiting()) send_cursor_row_so_far(screen);
    hand_over();
    return next_key();
  }

  // Nothing is queued here: typed-ahead bytes wait in the pipe for the read that
  // asks for them.
  void discard_typed_keys() override {}

  bool close_requested() override { return input_ended_ || out_.error() != 0; }

  // Scripts do not wait for the bell.
  void pause_for_bell() override {}

  bool ask_yes_no(const Screen&, std::string_view caption,
                  std::span<const std::string> lines) override {
    end_sent_line();
    std::string box(caption);
    box += '\n';
    for (const auto& line : lines) box += line + '\n';
    gather(box);
    hand_over();
    if (out_.error() != 0) return false;
    for (;;) {
      const auto key = next_key();
      if (!key) return false;
      switch (key->code) {
        case 'y': case 'Y': case 'j': case 'J': case key_code::enter: return true;
        case 'n': case 'N': return false;
        default: break;
      }
    }
  }

  void finish(const Screen& screen) override {
    send_row(screen, screen.cursor_row());
    hand_over();
  }

  int output_error() const override { return out_.error(); }

 private:
  // The next key of input: a byte, with LF, CR and CR LF each made one Enter (that is
  // how scripts end lines) and DEL made Backspace, or the Delete key that a terminal
  // sends as ESC [ 3 ~ and the line input ignores, as it does in terminal mode;
  // nothing at the end of input. The LF after a CR is dropped when it is read, never
  // waited for, so a CR at the end of what was typed so far does not block.
  std::optional<Key> next_key() {
    for (;;) {
      const auto byte = read_byte();
      if (!byte) return std::nullopt;
      const bool after_cr = after_cr_;
      after_cr_ = *byte == '\r';
      if (*byte == '\n' && after_cr) continue;
      if (*byte == '\n' || *byte == '\r') return Key{key_code::enter};
      if (*byte == key_code::del) return Key{key_code::backspace};
      if (*byte == key_code::escape && follows(delete_key_rest)) return Key{0, scan::del};
      return Key{*byte};
    }
  }

  // Whether the next bytes are these; if not, the bytes read to find out are put back
  // to be read as they are. Only bytes already sent are looked at, so that an ESC that
  // a program driving this one sends alone is answered, not waited beyond; a script's
  // keys wait in the pipe, and a terminal in line mode sends a sequence whole.
  bool follows(std::string_view expected) {
    std::string seen;
    while (seen.size() < expected.size() && input_is_waiting()) {
      const auto byte = read_byte();
      if (!byte) break;
      seen += static_cast<char>(*byte);
      if (seen.back() != expected[seen.size() - 1]) break;
    }
    if (seen == expected) return true;
    put_back_.insert(0, seen);
    return false;
  }

  // A script's keys are all waiting: the count of waiting bytes, taken once, spares
  // asking again before each of them.
  bool input_is_waiting() {
    if (!put_back_.empty() || bytes_waiting_ > 0) return true;
    int count = 0;
    if (ioctl(in_fd_, FIONREAD, &count) == 0 && count > 0) {
      bytes_waiting_ = static_cast<std::size_t>(count);
      return true;
    }
    return input_waiting(in_fd_);
  }

  // Only a read of no bytes is the end: an input inherited non-blocking has merely
  // nothing yet, and is waited for.
  std::optional<std::uint8_t> read_byte() {
    if (!put_back_.empty()) {
      const auto byte = static_cast<std::uint8_t>(put_back_.front());
      put_back_.erase(0, 1);
      return byte;
    }
    if (input_ended_) return std::nullopt;
    unsigned char byte = 0;
    for (;;) {
      const ssize_t count = read(in_fd_, &byte, 1);
      if (count == 1) {
        if (bytes_waiting_ > 0) --bytes_waiting_;
        return byte;
      }
      if (count < 0 && errno == EINTR) continue;
      if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        pollfd watched{in_fd_, POLLIN, 0};
        poll(&watched, 1, -1);
        continue;
      }
      input_ended_ = true;
      return std::nullopt;
    }
  }

  // A row's code page bytes, trailing blanks removed.
  static std::string row_text(const Screen& screen, int row) {
    char codes[Screen::columns];
    for (int column = 1; column <= Screen::columns; ++column) {
      codes[column - 1] = static_cast<char>(screen.cell(row, column).code);
    }
    std::size_t length = Screen::columns;
    while (length > 0 && codes[length - 1] == ' ') --length;
    return std::string(codes, length);
  }

  // A row goes out as one line when it is left. Part of it may have gone out before
  // a wait; then only the rest follows, or, if the row no longer begins with what
  // went out, the row on a line of its own.
  void send_row(const Screen& screen, int row) {
    send(screen, row);
    gather("\n");
    sent_.clear();
  }

  void send_cursor_row_so_far(const Screen& screen) { send(screen, screen.cursor_row()); }

  void send(const Screen& screen, int row) {
    if (row != sent_row_) end_sent_line();
    const std::string text = row_text(screen, row);
    gather(cp437_to_utf8(text.starts_with(sent_) ? text.substr(sent_.size()) : "\n" + text));
    sent_ = text;
    sent_row_ = row;
  }

  // Ends the line of a row that went out in part, before anything else is written.
  void end_sent_line() {
    if (!sent_.empty()) gather("\n");
    sent_.clear();
  }

  void gather(std::string_view text) { out_.append(text); }

  void hand_over() { out_.flush(); }

  int in_fd_;
  output::Writer out_;  // the transcript; what is not yet handed over is gathered there
  std::string put_back_;  // bytes read to tell the Delete key, to be read again
  bool input_ended_ = false;
  bool after_cr_ = false;
  std::size_t bytes_waiting_ = 0;
  std::string sent_;  // what of row sent_row_ has gone out, if it has not been left
  int sent_row_ = 0;
};

}  // namespace

std::unique_ptr<FrontEnd> make_stream_front_end(int in_fd, int out_fd) {
  return std::make_unique<StreamFrontEnd>(in_fd, out_fd);
}

}  // namespace optcolour::console
