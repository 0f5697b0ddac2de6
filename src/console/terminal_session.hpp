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

struct TerminalSize {
  int columns;
  int rows;
};
TerminalSize terminal_size();

}  // namespace optcolour::console
