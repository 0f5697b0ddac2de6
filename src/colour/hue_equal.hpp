#pragma once

#include "data/data_stream.hpp"

namespace optcolour::colour {

// The hue-equal wavelengths of a reference chromaticity, truncated to three decimals:
// l1 its dominant and l2 its complementary wavelength; l2 = -l1 where the opposite
// side has no spectral colour. (0.35971731, 0.59281838) -> 558.706, -558.706.
struct HueEqual {
  double l1;
  double l2;
};
HueEqual hue_equal_wavelengths(data::DataStream& stream, float xc, float yc);

}  // namespace optcolour::colour
