#pragma once

#include <optional>

#include "classic/data_stream.hpp"

namespace optcolour::classic {

// The compensative wavelength of an input wavelength of 380 nm or more, cut to three
// decimals; nothing where its opposite lies on the purple line (the end-pigment
// branch) or where the tables hold no locus point for it.
// 600 -> 489.996; 489.996 -> 600; 520 -> nothing.
std::optional<float> compensative_wavelength(const DataStream& stream, float input_wavelength);

}  // namespace optcolour::classic
