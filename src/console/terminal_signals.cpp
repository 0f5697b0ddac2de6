/*
 * Turns the terminal's signals into flags that the rest of the program reads between steps and
 * while waiting. install_terminal_signals hands the ending signals to the process module in its
 * noted mode and points SIGWINCH, SIGTSTP and SIGCONT at one handler, keeping each earlier action
 * so uninstall_terminal_signals can put it back; the installed flag makes a second install or
 * uninstall do nothing. The take functions read and clear a flag, while the pending checks only
 * read. stop_process switches SIGTSTP to its default action for a moment so the process really
 * stops.
 */
#include "console/terminal_signals.hpp"

#include <array>
#include <csignal>

#include "process/ending_signals.hpp"

namespace optcolour::console {
namespace {

// No handler sets close_flag; only signal_close does, and ending signals are seen through
// process::received_ending_signal instead.
volatile std::sig_atomic_t close_flag = 0;
volatile std::sig_atomic_t resize_flag = 0;
volatile std::sig_atomic_t stop_flag = 0;
volatile std::sig_atomic_t continued_flag = 0;

// The slots of previous.own follow this order.
constexpr std::array own_signals = {SIGWINCH, SIGTSTP, SIGCONT};

struct PreviousActions {
  std::array<struct sigaction, own_signals.size()> own;
  bool installed = false;
};
PreviousActions previous;

// Does nothing but set a sig_atomic_t flag; the work is done by whoever takes it.
extern "C" void on_terminal_signal(int signal) {
  switch (signal) {
    case SIGWINCH: resize_flag = 1; break;
    case SIGTSTP: stop_flag = 1; break;
    case SIGCONT: continued_flag = 1; break;
    default: break;
  }
}

// Several signals between two takes count as one: the flag only says that at least one came.
bool take(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}

}  // namespace

sigset_t terminal_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  process::add_ending_signals(set);
  for (int signal : own_signals) sigaddset(&set, signal);
  return set;
}

void install_terminal_signals() {
  if (previous.installed) return;
  process::catch_ending_signals(process::RepeatedSignal::noted);
  struct sigaction action {};
  action.sa_handler = on_terminal_signal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait is to end when a signal comes.
  action.sa_flags = 0;
  for (std::size_t i = 0; i < own_signals.size(); ++i) {
    // The earlier action is saved even for an ignored SIGTSTP, so uninstall writes SIG_IGN back
    // and leaves it as found.
    sigaction(own_signals[i], nullptr, &previous.own[i]);
    // A stop ignored from the start (no job control) stays ignored.
    if (own_signals[i] == SIGTSTP && previous.own[i].sa_handler == SIG_IGN) continue;
    sigaction(own_signals[i], &action, nullptr);
  }
  previous.installed = true;
}

void uninstall_terminal_signals() {
  if (!previous.installed) return;
  process::release_ending_signals();
  for (std::size_t i = 0; i < own_signals.size(); ++i) sigaction(own_signals[i], &previous.own[i], nullptr);
  previous.installed = false;
}

// A close request is either one set by signal_close or any ending signal the process module has
// seen.
bool close_signalled() { return close_flag != 0 || process::received_ending_signal() != 0; }

void signal_close() { close_flag = 1; }

bool resize_pending() { return resize_flag != 0; }

bool take_resize() { return take(resize_flag); }

bool take_stop_request() { return take(stop_flag); }

bool take_continued() { return take(continued_flag); }

bool terminal_event_pending() {
  return close_signalled() || resize_flag != 0 || stop_flag != 0 || continued_flag != 0;
}

void stop_process() {
  // Swapping in the default action makes the raise below stop the process rather than set
  // stop_flag; the program's own action is put back afterwards.
  struct sigaction own {};
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &own);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGTSTP);
  // A blocked SIGTSTP would only stay pending and never stop the process; the mask is not restored
  // afterwards.
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  // Stopped here until SIGCONT; in a process group without a job-control shell over it
  // the kernel drops the stop and this returns at once.
  raise(SIGTSTP);
  sigaction(SIGTSTP, &own, nullptr);
}

}  // namespace optcolour::console
