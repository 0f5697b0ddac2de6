#include "console/terminal_signals.hpp"

#include <poll.h>
#include <sys/select.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace optcolour::console {
namespace {

volatile std::sig_atomic_t close_flag = 0;
volatile std::sig_atomic_t resize_flag = 0;

constexpr std::array close_signals = {SIGINT, SIGHUP, SIGTERM};

struct PreviousActions {
  std::array<struct sigaction, close_signals.size()> close;
  struct sigaction resize;
  bool installed = false;
};
PreviousActions previous;

extern "C" void on_close_signal(int) { close_flag = 1; }
extern "C" void on_resize_signal(int) { resize_flag = 1; }

void install(int signal, void (*handler)(int), struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait is to end when a signal comes.
  action.sa_flags = 0;
  sigaction(signal, &action, old);
}

sigset_t handled_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : close_signals) sigaddset(&set, signal);
  sigaddset(&set, SIGWINCH);
  return set;
}

}  // namespace

void install_terminal_signals() {
  if (previous.installed) return;
  for (std::size_t i = 0; i < close_signals.size(); ++i) install(close_signals[i], on_close_signal, &previous.close[i]);
  install(SIGWINCH, on_resize_signal, &previous.resize);
  previous.installed = true;
}

void uninstall_terminal_signals() {
  if (!previous.installed) return;
  for (std::size_t i = 0; i < close_signals.size(); ++i) sigaction(close_signals[i], &previous.close[i], nullptr);
  sigaction(SIGWINCH, &previous.resize, nullptr);
  previous.installed = false;
}

bool close_signalled() { return close_flag != 0; }

void signal_close() { close_flag = 1; }

bool take_resize() {
  if (resize_flag == 0) return false;
  resize_flag = 0;
  return true;
}

InputWait wait_for_input(int fd, std::optional<std::chrono::milliseconds> time_out, bool close_ends_wait) {
  const sigset_t handled = handled_signals();
  sigset_t unblocked;
  sigprocmask(SIG_BLOCK, &handled, &unblocked);
  InputWait result = InputWait::interrupted;
  if ((close_flag == 0 || !close_ends_wait) && resize_flag == 0) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timespec limit{};
    if (time_out) {
      limit.tv_sec = time_out->count() / 1000;
      limit.tv_nsec = (time_out->count() % 1000) * 1'000'000L;
    }
    const int ready = pselect(fd + 1, &readable, nullptr, nullptr, time_out ? &limit : nullptr, &unblocked);
    if (ready == 0) {
      result = InputWait::timed_out;
    } else if (ready > 0 || errno != EINTR) {
      // A failing wait counts as input: the read that follows finds out what is wrong.
      result = InputWait::input;
    }
  }
  sigprocmask(SIG_SETMASK, &unblocked, nullptr);
  return result;
}

bool input_waiting(int fd) {
  pollfd watched{fd, POLLIN, 0};
  return poll(&watched, 1, 0) > 0;
}

}  // namespace optcolour::console
