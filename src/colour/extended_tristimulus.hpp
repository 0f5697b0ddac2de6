#pragma once

#include "colour/extended_precision.hpp"

namespace optcolour::colour {

// Tristimulus values (or colour-matching values) held with extended precision while a
// calculation works with them; a pigment's values are rounded once, when stored.
struct ExtendedTristimulus {
  extended X;
  extended Y;
  extended Z;
};

}  // namespace optcolour::colour
