#pragma once

#include <chrono>
#include <optional>

namespace optcolour::console {

enum class InputWait { input, timed_out, interrupted };

// Waits until fd has input, a signal of the terminal's arrives (terminal_signals.hpp)
// or the time-out passes. A signal arriving just before the wait starts still ends
// it: the flags are looked at with the signals blocked, and the wait unblocks them
// atomically; so does a close request, a resize, a stop or a going on made earlier.
InputWait wait_for_input(int fd, std::optional<std::chrono::milliseconds> time_out);

// Whether fd has input (or its end) waiting, without waiting.
bool input_waiting(int fd);

}  // namespace optcolour::console
