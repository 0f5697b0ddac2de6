#pragma once

#include "data/data_stream.hpp"

namespace optcolour::colour {

// What the input wavelength gives: the ordered pair l ≤ lc; no compensative wavelength
// (its opposite lies on the purple line: the end-pigment branch); or a wavelength below
// the tables' 380 nm, which has no locus point at all.
struct Compensative {
  enum class Kind { pair, none, outside_tables };
  Kind kind;
  float l;   // the shorter wavelength, when kind == pair
  float lc;  // the longer wavelength, when kind == pair
};

// 600 -> pair 489.996, 600; 520 -> none; 379 -> outside_tables.
Compensative compensative_wavelength(data::DataStream& stream, float input_wavelength);

}  // namespace optcolour::colour
