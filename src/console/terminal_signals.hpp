#pragma once

#include <csignal>

namespace optcolour::console {

// The signals the terminal cares about. Their handlers only set flags; the program
// looks at the flags between its steps and while it waits.
//   SIGINT, SIGHUP, SIGTERM: the close request
//   SIGWINCH:                the terminal changed its size
void install_terminal_signals();
void uninstall_terminal_signals();

bool close_signalled();
// For a close request that comes as input (Ctrl-C) or as a vanished terminal.
void signal_close();
// Whether the size changed: since the last take, which clears it, or at all.
bool take_resize();
bool resize_pending();

// The signals above, for a wait that must not miss one.
sigset_t terminal_signal_set();

}  // namespace optcolour::console
