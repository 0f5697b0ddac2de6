#include "console/terminal_session.hpp"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

#include "console/terminal_signals.hpp"
#include "console/write_all.hpp"

namespace optcolour::console {
namespace {

// Title pushed and set, alternate screen, no automatic wrap (a glyph in column 80 must
// not move the cursor on), cursor hidden, default colours, screen cleared.
constexpr std::string_view enter_sequence =
    "\x1b[22;0t\x1b]0;Untitled\x07\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
// Colours reset, cursor shown, wrap back on, main screen, title popped.
constexpr std::string_view leave_sequence = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1049l\x1b[23;0t";

struct SessionState {
  bool active = false;
  bool termios_saved = false;
  termios saved{};
  std::terminate_handler previous_terminate = nullptr;
  bool exit_hook_registered = false;
};
SessionState state;

void restore_at_exit() { restore_terminal(); }

[[noreturn]] void restore_on_terminate() {
  restore_terminal();
  if (state.previous_terminate) state.previous_terminate();
  std::abort();
}

termios raw_mode(termios mode) {
  mode.c_iflag &= ~(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  mode.c_oflag &= ~OPOST;
  mode.c_cflag |= CS8;
  // No ISIG: Ctrl-C arrives as a byte and is the close request like any other.
  mode.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

}  // namespace

TerminalSession::TerminalSession() {
  if (state.active) return;
  state.termios_saved = tcgetattr(STDIN_FILENO, &state.saved) == 0;
  if (state.termios_saved) {
    const termios raw = raw_mode(state.saved);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  install_terminal_signals();
  state.active = true;
  if (!state.exit_hook_registered) {
    std::atexit(restore_at_exit);
    state.exit_hook_registered = true;
  }
  state.previous_terminate = std::set_terminate(restore_on_terminate);
  write_all(STDOUT_FILENO, enter_sequence);
}

TerminalSession::~TerminalSession() { restore_terminal(); }

void restore_terminal() {
  if (!state.active) return;
  state.active = false;
  write_all(STDOUT_FILENO, leave_sequence);
  // Keys typed but not read would otherwise land in the shell.
  if (state.termios_saved) tcsetattr(STDIN_FILENO, TCSAFLUSH, &state.saved);
  uninstall_terminal_signals();
  std::set_terminate(state.previous_terminate);
}

TerminalSize terminal_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return {80, 25};
  }
  return {size.ws_col, size.ws_row};
}

}  // namespace optcolour::console
