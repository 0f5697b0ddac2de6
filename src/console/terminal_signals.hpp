#pragma once

#include <chrono>
#include <optional>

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
// Whether the size changed since the last call.
bool take_resize();

enum class InputWait { input, timed_out, interrupted };

// Waits until fd has input, a handled signal arrives or the time-out passes. A signal
// arriving just before the wait starts still ends it (the flags are looked at with
// the signals blocked, and the wait unblocks them atomically). A close request made
// earlier ends the wait only if close_ends_wait: the error box waits for its answer.
InputWait wait_for_input(int fd, std::optional<std::chrono::milliseconds> time_out, bool close_ends_wait);

// Whether fd has input (or its end) waiting, without waiting.
bool input_waiting(int fd);

}  // namespace optcolour::console
