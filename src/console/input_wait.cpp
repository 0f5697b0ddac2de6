/*
 * Blocks the terminal's signals, checks whether one has already arrived, and only then waits in
 * pselect, which unblocks them for the wait alone. This way a signal cannot slip in between the
 * check and the wait and go unnoticed.
 */
#include "console/input_wait.hpp"

#include <poll.h>
#include <sys/select.h>

#include <cerrno>
#include <csignal>

#include "console/terminal_signals.hpp"

namespace optcolour::console {

InputWait wait_for_input(int fd, std::optional<std::chrono::milliseconds> time_out) {
  const sigset_t handled = terminal_signal_set();
  sigset_t unblocked;
  // unblocked receives the mask in force before this call; pselect runs under it and it is
  // restored afterwards.
  sigprocmask(SIG_BLOCK, &handled, &unblocked);
  InputWait result = InputWait::interrupted;
  if (!terminal_event_pending()) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timespec limit{};
    if (time_out) {
      limit.tv_sec = time_out->count() / 1000;
      // A time-out of 1500 ms becomes 1 s and 500,000,000 ns.
      limit.tv_nsec = (time_out->count() % 1000) * 1'000'000L;
    }
    const int ready = pselect(fd + 1, &readable, nullptr, nullptr, time_out ? &limit : nullptr, &unblocked);
    // A result of 0 is only possible with a time-out, since a null limit waits indefinitely.
    if (ready == 0) {
      result = InputWait::timed_out;
    } else if (ready > 0 || errno != EINTR) {
      // A failing wait counts as input: the read that follows finds out what is wrong.
      result = InputWait::input;
    }
  }
  // The mask is restored on every path, including when an event was already pending and no wait
  // took place.
  sigprocmask(SIG_SETMASK, &unblocked, nullptr);
  return result;
}

bool input_waiting(int fd) {
  pollfd watched{fd, POLLIN, 0};
  // A zero time-out makes poll return at once; an error (-1) counts as no input.
  return poll(&watched, 1, 0) > 0;
}

}  // namespace optcolour::console
