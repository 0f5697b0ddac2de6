#pragma once

#include <csignal>

namespace optcolour::process {

// The signals whose default action ends the process and that come from outside it:
// SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
// SIGXCPU, SIGPOLL, SIGPWR and SIGSTKFLT where the system has them, and the real-time
// signals. Caught, they only note which came first; the program finishes what must not
// be cut off (the terminal put back, a table's last row), and main then ends the
// process by that signal, so that a shell sees 128 + its number as for any program.
// Not caught: SIGKILL and SIGSTOP, which cannot be; SIGPIPE and SIGXFSZ, ignored so
// that a failing write is an error the program reports; and the faults the program
// causes itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT), after
// which nothing it would still do can be trusted. A signal that was ignored when the
// program started (nohup, a job started in the background) stays ignored.

// What the same signal does when it comes again: nothing more, or end the process at
// once by its default action (for a mode with nothing to put back, whose last row may
// wait for a reader that takes nothing).
enum class RepeatedSignal { noted, ends_at_once };

void catch_ending_signals(RepeatedSignal repeated);
// The actions from before catch_ending_signals; a signal that comes later acts by them.
void release_ending_signals();

// The first ending signal that came, or 0.
int received_ending_signal();
// An end asked for in another way that means the signal (Ctrl-C typed in raw mode is
// SIGINT).
void note_ending_signal(int signal);

// Ends the process by the noted signal's default action; returns only if none was
// noted.
void end_by_received_signal();

// Adds every ending signal to the set, for a wait that must not miss one.
void add_ending_signals(sigset_t& set);

}  // namespace optcolour::process
