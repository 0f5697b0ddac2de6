#include "console/terminal_output.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <optional>
#include <string>

#include "console/terminal_sequences.hpp"
#include "console/terminal_signals.hpp"
#include "output/write_all.hpp"

namespace optcolour::console {
namespace {

int output_fd = STDOUT_FILENO;
bool output_opened = false;
// A write was given up with part of the bytes out.
bool write_cut = false;

using Clock = std::chrono::steady_clock;

// What waiting for the terminal came to: room for more, keys typed meanwhile, or the
// end of trying (a close request, the time-out).
enum class Room { available, input, none };

// Waits until the terminal takes bytes again, or, where asked for, until keys arrive.
// A close request that arrives just before the wait still ends it: the flag is looked
// at with the signals blocked, and the wait unblocks them atomically.
Room wait_for_room(bool stop_on_close, bool watch_input, std::optional<Clock::time_point> deadline) {
  const sigset_t handled = terminal_signal_set();
  sigset_t unblocked;
  sigprocmask(SIG_BLOCK, &handled, &unblocked);
  Room room = Room::available;
  timespec limit{};
  if (deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(*deadline - Clock::now());
    const long long nanoseconds = left.count() > 0 ? left.count() : 0;
    limit.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
    limit.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
  }
  if (stop_on_close && close_signalled()) {
    room = Room::none;
  } else {
    pollfd watched[] = {{output_fd, POLLOUT, 0}, {STDIN_FILENO, POLLIN, 0}};
    // Interrupted by a signal, the writer looks again; a failing wait lets the write
    // find out what is wrong.
    const int ready = ppoll(watched, watch_input ? 2 : 1, deadline ? &limit : nullptr, &unblocked);
    if (ready == 0) {
      room = Room::none;
    } else if (ready > 0 && watched[0].revents == 0 && watched[1].revents != 0) {
      room = Room::input;
    }
  }
  sigprocmask(SIG_SETMASK, &unblocked, nullptr);
  return room;
}

bool write_all_to_terminal(std::string_view bytes, bool stop_on_close,
                           const std::function<void()>& on_input,
                           std::optional<Clock::time_point> deadline) {
  // A terminal that fails otherwise is gone; nothing more reaches it.
  const output::WriteOutcome outcome = output::write_all(output_fd, bytes, [&] {
    const Room room = wait_for_room(stop_on_close, static_cast<bool>(on_input), deadline);
    if (room == Room::input) on_input();
    return room != Room::none;
  });
  if (outcome.error == 0) return true;
  if (outcome.written != 0) write_cut = true;
  return false;
}

}  // namespace

void open_terminal_output() {
  if (output_opened) return;
  output_opened = true;
  char path[PATH_MAX];
  if (ttyname_r(STDOUT_FILENO, path, sizeof path) != 0) return;
  const int fd = ::open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) output_fd = fd;
}

bool write_to_terminal(std::string_view bytes, const std::function<void()>& on_input) {
  return write_all_to_terminal(bytes, true, on_input, std::nullopt);
}

bool write_last_to_terminal(std::string_view bytes, std::chrono::milliseconds patience) {
  std::string last;
  if (write_cut) last = terminal_sequence::cancel;
  last += bytes;
  write_cut = false;
  return write_all_to_terminal(last, false, {}, Clock::now() + patience);
}

}  // namespace optcolour::console
