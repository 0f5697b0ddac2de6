#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace optcolour::console {

// Output to the terminal that a stalled terminal (a frozen connection, a suspended
// terminal emulator) cannot hold past a close request. The program writes through a
// descriptor of its own on the terminal, non-blocking, so the shell's standard output
// keeps its flags; while the terminal takes nothing, a write waits for room or a
// signal of the terminal's (terminal_signals.hpp).

// Opens the program's descriptor on the terminal of standard output, once. Where that
// cannot be done, writes go to standard output itself and may block.
void open_terminal_output();

// Writes all the bytes, waiting for room as long as it takes; gives up (false) once a
// close request is pending while the terminal takes nothing: the frame is lost, the
// program ends. Keys that arrive meanwhile are handed to on_input, which takes them
// (Ctrl-C among them is a close request too).
bool write_to_terminal(std::string_view bytes, const std::function<void()>& on_input = {});

// The last bytes, written while the program ends: waits for room at most the time
// given, close request or not. If a write was given up in the middle of an escape
// sequence, that sequence is cancelled first, so the bytes are read as they are.
bool write_last_to_terminal(std::string_view bytes, std::chrono::milliseconds patience);

}  // namespace optcolour::console
