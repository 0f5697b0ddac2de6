#pragma once

#include <cstddef>
#include <limits>

// Every right-hand side of the calculator is evaluated with a 64-bit significand and
// rounded once, when it is stored, to the precision of its target. The helpers below
// mark those stores, so the shape of the code shows where a value is rounded.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the published results depend on 64-bit-significand intermediates "
              "(x87 extended precision); this platform's long double differs");

namespace optcolour {

using extended = long double;

// Rounds an extended value to binary32, as a store into a single-precision cell does.
inline float stored_single(extended value) { return static_cast<float>(value); }

// Rounds an extended value to binary64, as a store into a double-precision cell does.
inline double stored_double(extended value) { return static_cast<double>(value); }

// The whole part of a value from 0 to 2^53, exactly as floor() gives it. Found through
// double precision, since truncating a double takes no change of the x87 control word,
// which flooring or truncating an extended value does in every call; the double rounds
// up past a whole number only for a value a hair below it, and that is put right.
inline std::size_t whole_part(extended value) {
  auto whole = static_cast<std::size_t>(stored_double(value));
  if (static_cast<extended>(whole) > value) --whole;
  return whole;
}

}  // namespace optcolour
