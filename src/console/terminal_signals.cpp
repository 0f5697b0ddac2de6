#include "console/terminal_signals.hpp"

#include <array>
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

}  // namespace

sigset_t terminal_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : close_signals) sigaddset(&set, signal);
  sigaddset(&set, SIGWINCH);
  return set;
}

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

bool resize_pending() { return resize_flag != 0; }

bool take_resize() {
  if (resize_flag == 0) return false;
  resize_flag = 0;
  return true;
}

}  // namespace optcolour::console
