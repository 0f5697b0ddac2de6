#pragma once

#include <cstddef>

namespace optcolour::classic {

// The stream's items as numbers, generated at build time from the stream's text: each
// item converted straight from its text to each precision (never one via the other),
// so the program converts nothing when it starts.
inline constexpr std::size_t item_count = 1217;
extern const float item_singles[item_count];
extern const double item_doubles[item_count];

}  // namespace optcolour::classic
