#pragma once

#include <csignal>

namespace optcolour::console {

// The signals the terminal cares about. Their handlers only set flags; the program
// looks at the flags between its steps and while it waits.
//   every ending signal (ending_signals.hpp): the close request, after which the
//                          process ends by that signal once the terminal is put back
//   SIGWINCH:              the terminal changed its size
//   SIGTSTP:               a stop asked for (kill -TSTP): the terminal is put back first
//   SIGCONT:               going on after a stop: raw mode and the whole screen again
void install_terminal_signals();
void uninstall_terminal_signals();

bool close_signalled();
// For a close request that is no signal: the terminal gone.
void signal_close();
// Whether the size changed: since the last take, which clears it, or at all.
bool take_resize();
bool resize_pending();
// Whether a stop was asked for, or the process went on after one, since the last
// take, which clears it.
bool take_stop_request();
bool take_continued();

// Whether any of the above waits to be acted on: a wait should not begin.
bool terminal_event_pending();

// Stops the process as SIGTSTP's default action does; returns when it goes on.
void stop_process();

// The signals above, for a wait that must not miss one.
sigset_t terminal_signal_set();

}  // namespace optcolour::console
