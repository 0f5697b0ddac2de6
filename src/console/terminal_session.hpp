#pragma once

namespace optcolour::console {

// The terminal on standard input and output while the program owns it: raw mode, the
// alternate screen, the title, no cursor, no automatic wrap, the signal handlers. All
// of it is put back by restore_terminal(), which acts once whichever way the process
// ends: called directly, from the destructor, at exit, or when std::terminate runs.
class TerminalSession {
 public:
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;
};

void restore_terminal();

// A stop asked for (SIGTSTP): the terminal as it was found, the process stopped, and
// when it goes on, the program's terminal again. The caller draws the whole screen anew.
void stop_with_terminal_put_back();

// Going on after a stop that was not asked for first (SIGSTOP), during which a shell
// may have set its own modes: raw mode and the program's screen again, to be drawn
// anew by the caller.
void take_terminal_again();

struct TerminalSize {
  int columns;
  int rows;
};
TerminalSize terminal_size();

}  // namespace optcolour::console
