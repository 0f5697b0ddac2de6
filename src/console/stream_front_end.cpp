#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "console/cp437.hpp"
#include "console/front_end.hpp"
#include "console/write_all.hpp"

namespace optcolour::console {
namespace {

// Standard input and output as streams, for scripts and pipes: keys are the input's
// bytes, taken one read(2) at a time only when a key is awaited, so whatever a later
// read needs stays in the pipe; the screen becomes a transcript of its rows.
class StreamFrontEnd final : public FrontEnd {
 public:
  // A reader that goes away (`optcolour | head`) closes the window like the end of
  // input does, instead of killing the process with SIGPIPE.
  StreamFrontEnd(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {
    std::signal(SIGPIPE, SIG_IGN);
  }

  void show(const Screen&, bool) override {}

  void row_left(const Screen& screen, int row) override { write_row(screen, row); }

  std::optional<Key> wait_key(const Screen&) override {
    const auto byte = next_line_byte();
    if (!byte) return std::nullopt;
    return Key{*byte};
  }

  // Nothing is queued here: typed-ahead bytes wait in the pipe for the read that
  // asks for them.
  void discard_typed_keys() override {}

  bool close_requested() override { return input_ended_ || output_closed_; }

  // Scripts do not wait for the bell.
  void pause_for_bell() override {}

  bool ask_yes_no(const Screen&, std::string_view caption,
                  std::span<const std::string> lines) override {
    std::string box(caption);
    box += '\n';
    for (const auto& line : lines) box += line + '\n';
    write_all(box);
    if (output_closed_) return false;
    for (;;) {
      const auto byte = next_line_byte();
      if (!byte) return false;
      switch (*byte) {
        case 'y': case 'Y': case 'j': case 'J': case key_code::enter: return true;
        case 'n': case 'N': return false;
        default: break;
      }
    }
  }

  void finish(const Screen& screen) override { write_row(screen, screen.cursor_row()); }

 private:
  // The next byte of input with LF, CR and CR LF each made one Enter (that is how
  // scripts end lines) and DEL made Backspace; nothing at the end of input. The LF
  // after a CR is dropped when it is read, never waited for, so a CR at the end of
  // what was typed so far does not block.
  std::optional<std::uint8_t> next_line_byte() {
    for (;;) {
      const auto byte = read_byte();
      if (!byte) return std::nullopt;
      const bool after_cr = after_cr_;
      after_cr_ = *byte == '\r';
      if (*byte == '\n' && after_cr) continue;
      if (*byte == '\n' || *byte == '\r') return key_code::enter;
      if (*byte == key_code::del) return key_code::backspace;
      return byte;
    }
  }

  std::optional<std::uint8_t> read_byte() {
    if (input_ended_) return std::nullopt;
    unsigned char byte = 0;
    for (;;) {
      const ssize_t count = read(in_fd_, &byte, 1);
      if (count == 1) return byte;
      if (count < 0 && errno == EINTR) continue;
      input_ended_ = true;
      return std::nullopt;
    }
  }

  void write_row(const Screen& screen, int row) {
    std::string codes;
    for (int column = 1; column <= Screen::columns; ++column) {
      codes += static_cast<char>(screen.cell(row, column).code);
    }
    codes.erase(codes.find_last_not_of(' ') + 1);
    write_all(cp437_to_utf8(codes) + '\n');
  }

  void write_all(std::string_view text) {
    if (console::write_all(out_fd_, text) != 0) output_closed_ = true;
  }

  int in_fd_;
  int out_fd_;
  bool input_ended_ = false;
  bool output_closed_ = false;
  bool after_cr_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> make_stream_front_end(int in_fd, int out_fd) {
  return std::make_unique<StreamFrontEnd>(in_fd, out_fd);
}

}  // namespace optcolour::console
