#pragma once

#include <chrono>
#include <cstdint>

namespace optcolour::python {

// Lets Python's signal handlers run while a long computation goes on without the GIL:
// called for every row, it takes the GIL at most every 20 ms, for PyErr_CheckSignals
// alone, so Ctrl-C raises KeyboardInterrupt within a fraction of a second of any call.
//   InterruptCheck check;                        // made without the GIL
//   for (...) { if (check.interrupted()) break; ... }
//   if (check.was_interrupted()) throw pybind11::error_already_set();  // with the GIL
class InterruptCheck {
 public:
  // Called without the GIL. True once a handler has raised (KeyboardInterrupt), and
  // from then on; Python's error is set and waits for the caller to throw it.
  bool interrupted();
  bool was_interrupted() const { return interrupted_; }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_ = Clock::now();
  std::uint32_t rows_ = 0;
  bool interrupted_ = false;
};

}  // namespace optcolour::python
