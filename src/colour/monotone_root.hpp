#pragma once

#include <cmath>
#include <limits>

#include "colour/extended_precision.hpp"

namespace optcolour::colour {

// A value of a nondecreasing function and its slope there.
struct RisingValue {
  extended value;
  extended slope;
};

// A root of a nondecreasing function f on the open interval (low, high), which may be
// unbounded: Newton's method from x, each step kept inside the bracket of the points
// seen so far; where it leaves the bracket, the bracket's secant (false position, the
// value of an end that stays twice in a row halved), and bisection where that lands
// too close to an end or where three steps have not halved the bracket (f jumps, or
// nearly, where a band opens: then only bisection closes in); where one side has no
// point yet, steps of `reach` that double.
// Ends where |f| <= tolerance, or where the bracket has shrunk to the last bits (f jumps
// over 0 there), with the point whose |f| is smallest, the first met of equal |f|: on a
// jump between two constant values, that may lie far from the jump.
//   f(x) = x³ − 8, from 1 in (−inf, inf) -> 2
template <typename Function>
extended rising_root(Function f, extended x, extended low, extended high, extended reach, extended tolerance) {
  constexpr extended last_bits = 4 * std::numeric_limits<extended>::epsilon();
  extended best = x;
  extended best_size = std::numeric_limits<extended>::infinity();
  bool below_seen = false;
  bool above_seen = false;
  extended low_value = 0;
  extended high_value = 0;
  int same_end = 0;  // how often in a row the same end of the bracket has moved
  extended sizes[2] = {std::numeric_limits<extended>::infinity(), std::numeric_limits<extended>::infinity()};
  extended widths[3] = {std::numeric_limits<extended>::infinity(), std::numeric_limits<extended>::infinity(),
                        std::numeric_limits<extended>::infinity()};
  for (int step = 0; step < 300; ++step) {
    const RisingValue at = f(x);
    if (std::abs(at.value) < best_size) {
      best = x;
      best_size = std::abs(at.value);
    }
    if (!(best_size > tolerance)) return best;
    if (at.value < 0) {
      same_end = below_seen && same_end < 0 ? same_end - 1 : -1;
      low = x;
      low_value = at.value;
      below_seen = true;
    } else {
      same_end = above_seen && same_end > 0 ? same_end + 1 : 1;
      high = x;
      high_value = at.value;
      above_seen = true;
    }
    const extended newton = x - at.value / at.slope;
    if (below_seen && above_seen) {
      const extended width = high - low;
      if (width <= last_bits * (std::abs(low) + std::abs(high))) return best;
      const bool stuck = width > widths[2] / 2;
      widths[2] = widths[1];
      widths[1] = widths[0];
      widths[0] = width;
      if (stuck) {
        x = low + width / 2;
        continue;
      }
      // Newton's step while |f| halves at least every other step; where the function is
      // far from straight (a band about to open), it would creep.
      const bool creeping = std::abs(at.value) > sizes[1] / 2;
      sizes[1] = sizes[0];
      sizes[0] = std::abs(at.value);
      if (newton > low && newton < high && !creeping) {
        x = newton;
        continue;
      }
      // The end that has stayed is given half its weight, so that it moves in turn.
      const extended low_weight = same_end > 1 ? low_value / 2 : low_value;
      const extended high_weight = same_end < -1 ? high_value / 2 : high_value;
      const extended secant = low + (high - low) * (-low_weight) / (high_weight - low_weight);
      const extended margin = (high - low) / 64;
      x = secant > low + margin && secant < high - margin ? secant : low + (high - low) / 2;
    } else if (newton > low && newton < high && std::isfinite(newton) && newton != x) {
      x = newton;
    } else {
      // No point on one side yet and no Newton step towards it: reach out, further each time.
      x = below_seen ? x + reach : x - reach;
      reach *= 2;
      if (!(x > low && x < high)) x = below_seen ? low + (high - low) / 2 : high - (high - low) / 2;
    }
  }
  return best;
}

}  // namespace optcolour::colour
