#pragma once

#include <cmath>

#include "colour/extended_precision.hpp"

namespace optcolour::colour {

// A computed wavelength cut to three decimals, never rounded up, each step stored in
// the wavelength's own precision: 489.99692f -> 489.996f, 558.70671 -> 558.706.
template <typename Stored>
Stored truncated_to_thousandths(Stored wavelength) {
  const Stored thousandths = static_cast<Stored>(extended{wavelength} * 1000);
  return static_cast<Stored>(extended{std::floor(thousandths)} / 1000);
}

}  // namespace optcolour::colour
