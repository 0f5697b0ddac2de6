#pragma once

#include "classic/data_stream.hpp"
#include "colour/calculation.hpp"

namespace optcolour::classic {

// The spectral colours on either side of a reference chromaticity, found in the hue
// table and cut to three decimals. A dominant hue off the table is a purple, which has
// only a complementary side; inside the green band, and where the complementary hue
// lies beyond the table, there is only a dominant side.
//   (0.35971731, 0.59281838) -> 558.706 and nothing
colour::HueSides hue_sides(const DataStream& stream, float xc, float yc);

}  // namespace optcolour::classic
