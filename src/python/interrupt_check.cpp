#include "python/interrupt_check.hpp"

#include <pybind11/pybind11.h>

namespace optcolour::python {

bool InterruptCheck::interrupted() {
  if (interrupted_) return true;
  // The clock is read every 16 rows: a row takes microseconds, the clock nanoseconds.
  if (++rows_ % 16 != 0) return false;
  const Clock::time_point now = Clock::now();
  if (now - last_ < std::chrono::milliseconds(20)) return false;
  last_ = now;
  const pybind11::gil_scoped_acquire checking;
  interrupted_ = PyErr_CheckSignals() != 0;
  return interrupted_;
}

}  // namespace optcolour::python
