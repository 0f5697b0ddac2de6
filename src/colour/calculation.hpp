#pragma once

#include <optional>
#include <vector>

#include "colour/chromaticity.hpp"
#include "colour/failure.hpp"
#include "colour/tristimulus.hpp"

namespace optcolour::colour {

// The hue-equal wavelengths of a reference chromaticity, truncated to three decimals:
// l1 its dominant and l2 its complementary wavelength; l2 = -l1 where the opposite
// side has no spectral colour, and a purple is named by its complementary wavelength
// with the dominant side marked negative. NaN for both where neither side has one.
struct HueEqual {
  double l1;
  double l2;
};

// The spectral colours on either side of a reference chromaticity, as a basis finds
// them: the dominant wavelength, and the complementary one opposite through the white
// point; nothing on a side that meets the purple line.
struct HueSides {
  std::optional<double> dominant;
  std::optional<double> complementary;
};

// The one rule that names what HueSides found.
//   {558.706, none} -> 558.706, -558.706      {none, 493.5} -> -493.5, 493.5
HueEqual hue_equal_of(const HueSides& sides);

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
  // Reads of the basis's data that ran out of data, in the order they happened.
  std::vector<Failure> lookup_failures;
};

}  // namespace optcolour::colour
