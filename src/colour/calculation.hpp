#pragma once

#include <optional>
#include <vector>

#include "colour/chromaticity.hpp"
#include "colour/failure.hpp"
#include "colour/hue_equal.hpp"
#include "colour/tristimulus.hpp"
#include "data/data_stream.hpp"

namespace optcolour::colour {

// An optimal-colour pigment with everything the calculator derives from it.
struct Pigment {
  Tristimulus tristimulus;            // "X opt", "Y opt", "Z opt"
  PigmentChromaticity chromaticity;   // S, x, y
  std::optional<float> colour_moment; // "M voll"; nothing when its rounding overflows
  HueEqual hue_equal;                 // l1, l2 with this pigment as the reference
};

// The error box of an overflowing colour moment names this listing.
inline constexpr Failure colour_moment_overflow{Failure::Kind::overflow, 562};

// Which pigments a wavelength gives: with a compensative wavelength, the middle and the
// middle-gap pigment of the pair l <= lc; without one, the short-end and long-end pigments.
enum class Branch { pair, end_pigments };

// One calculation from one input wavelength.
struct Calculation {
  Branch branch;
  float input;
  float l;   // the pair, ordered; in the end-pigment branch both are the input
  float lc;
  Pigment first;   // the middle pigment, or the short-end pigment
  Pigment second;  // the middle-gap pigment, or the long-end pigment
  // Reads of the cumulative table that ran out of data, in the order they happened.
  std::vector<Failure> lookup_failures;
};

// The calculation of a typed wavelength; nothing for one below the tables' 380 nm
// (or not a number), which has no spectral colour to compute from.
// 600 -> pair 489.996, 600, middle X opt 48.01398, l1 558.706, l2 -558.706.
std::optional<Calculation> calculate(data::DataStream& stream, float input_wavelength);

}  // namespace optcolour::colour
