#include "process/ending_signals.hpp"

#include <csignal>
#include <cstdlib>
#include <vector>

namespace optcolour::process {
namespace {

volatile std::sig_atomic_t received = 0;

struct Caught {
  int signal;
  struct sigaction previous;
};
std::vector<Caught> caught;

extern "C" void on_ending_signal(int signal) {
  if (received == 0) received = signal;
}

std::vector<int> ending_signals() {
  std::vector<int> signals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                              SIGVTALRM, SIGPROF, SIGXCPU};
#ifdef SIGPOLL
  signals.push_back(SIGPOLL);
#endif
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

}  // namespace

void add_ending_signals(sigset_t& set) {
  for (int signal : ending_signals()) sigaddset(&set, signal);
}

void catch_ending_signals(RepeatedSignal repeated) {
  if (!caught.empty()) return;
  struct sigaction action {};
  action.sa_handler = on_ending_signal;
  // One handler at a time, so that the first signal is the one noted.
  sigemptyset(&action.sa_mask);
  add_ending_signals(action.sa_mask);
  // No SA_RESTART: a wait is to end when a signal comes.
  action.sa_flags = repeated == RepeatedSignal::ends_at_once ? SA_RESETHAND : 0;
  for (int signal : ending_signals()) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
    if (sigaction(signal, &action, &previous) == 0) caught.push_back({signal, previous});
  }
}

void release_ending_signals() {
  for (const Caught& c : caught) sigaction(c.signal, &c.previous, nullptr);
  caught.clear();
}

int received_ending_signal() { return received; }

void note_ending_signal(int signal) {
  if (received == 0) received = signal;
}

void end_by_received_signal() {
  const int signal = received;
  if (signal == 0) return;
  std::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  // Only a signal whose default does not end the process comes back here.
  std::_Exit(128 + signal);
}

}  // namespace optcolour::process
