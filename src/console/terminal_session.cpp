#include "console/terminal_session.hpp"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <exception>

#include "console/terminal_output.hpp"
#include "console/terminal_sequences.hpp"
#include "console/terminal_signals.hpp"

namespace optcolour::console {
namespace {

struct SessionState {
  bool active = false;
  bool termios_saved = false;
  termios saved{};
  std::terminate_handler previous_terminate = nullptr;
  bool exit_hook_registered = false;
};
SessionState state;

// As long as a terminal that is slow, not stalled, takes to read the end's sequences.
constexpr std::chrono::milliseconds patience_at_the_end{250};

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
  // No ISIG: Ctrl-C arrives as a byte and is the close request, which then ends the
  // process as SIGINT would have.
  mode.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

void enter_raw_mode() {
  if (!state.termios_saved) return;
  const termios raw = raw_mode(state.saved);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

// The modes as they were found, once the end's sequences are out (left) or not.
void put_back_modes(bool left) {
  if (!state.termios_saved) return;
  // Keys typed but not read would otherwise land in the shell. A stalled terminal
  // would never drain its output for TCSAFLUSH, so it gets its modes back at once.
  if (left) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &state.saved);
  } else {
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &state.saved);
  }
}

}  // namespace

TerminalSession::TerminalSession() {
  if (state.active) return;
  state.termios_saved = tcgetattr(STDIN_FILENO, &state.saved) == 0;
  enter_raw_mode();
  install_terminal_signals();
  state.active = true;
  if (!state.exit_hook_registered) {
    std::atexit(restore_at_exit);
    state.exit_hook_registered = true;
  }
  state.previous_terminate = std::set_terminate(restore_on_terminate);
  open_terminal_output();
  write_to_terminal(terminal_sequence::enter_program);
}

TerminalSession::~TerminalSession() { restore_terminal(); }

void restore_terminal() {
  if (!state.active) return;
  state.active = false;
  put_back_modes(write_last_to_terminal(terminal_sequence::leave_program, patience_at_the_end));
  uninstall_terminal_signals();
  std::set_terminate(state.previous_terminate);
}

void stop_with_terminal_put_back() {
  if (!state.active) return;
  put_back_modes(write_last_to_terminal(terminal_sequence::leave_program, patience_at_the_end));
  stop_process();
  // Continued in the background, setting the modes stops the process again (SIGTTOU)
  // until it is brought to the foreground.
  enter_raw_mode();
  write_to_terminal(terminal_sequence::enter_program);
}

void take_terminal_again() {
  if (!state.active) return;
  enter_raw_mode();
  write_to_terminal(terminal_sequence::take_screen_again);
}

TerminalSize terminal_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return {80, 25};
  }
  return {size.ws_col, size.ws_row};
}

}  // namespace optcolour::console
