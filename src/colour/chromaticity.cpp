#include "colour/chromaticity.hpp"

#include <cmath>

#include "colour/extended_precision.hpp"

namespace optcolour::colour {

namespace {

// The hundredths are held in a 16-bit signed integer.
constexpr double lowest_hundredths = -32768.5;
constexpr double hundredths_limit = 32767.5;

}  // namespace

PigmentChromaticity chromaticity(const Tristimulus& pigment) {
  PigmentChromaticity result{};
  result.S = stored_single((extended{pigment.X} + pigment.Y) + pigment.Z);
  result.x = stored_single(extended{pigment.X} / result.S);
  result.y = stored_single(extended{pigment.Y} / result.S);
  return result;
}

std::optional<float> colour_moment(const Tristimulus& pigment, const ExtendedTristimulus& white) {
  // The grey of the pigment's Y has X = Y·Xn/Yn and Z = Y·Zn/Yn; the differences are
  // taken on Y's scale. Under the classic white (100, 100, 100) both products are exact
  // and the moment is the classic calculator's, byte for byte.
  const extended yx = extended{pigment.Y} - (extended{pigment.X} * white.Y) / white.X;
  const extended yz = extended{pigment.Y} - (extended{pigment.Z} * white.Y) / white.Z;
  float M = stored_single((yx * yx) + (yz * yz));
  M = stored_single(std::sqrt(extended{M}));

  // A float times 100 is exact in double; a not-a-number value fails the test too.
  const double hundredths = double{M} * 100;
  if (!(hundredths >= lowest_hundredths && hundredths < hundredths_limit)) return std::nullopt;
  const double R = std::nearbyint(hundredths);
  return stored_single(extended{R} / 100);
}

}  // namespace optcolour::colour
