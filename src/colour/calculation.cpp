/*
 * Turns one typed wavelength into one Calculation from the embedded data stream.
 * compensative_wavelength chooses the branch. On a pair, middle_pair finds the middle and
 * middle-gap pigments of l and lc; otherwise end_pair finds the short-end and long-end pigments of
 * the input. pigment_of then expands each tristimulus into chromaticity, colour moment and
 * hue-equal wavelengths from the same stream.
 */
#include "colour/calculation.hpp"

#include <utility>

#include "colour/compensative_wavelength.hpp"
#include "colour/optimal_pigments.hpp"

namespace optcolour::colour {
namespace {

Pigment pigment_of(data::DataStream& stream, const Tristimulus& tristimulus) {
  Pigment pigment{};
  pigment.tristimulus = tristimulus;
  pigment.chromaticity = chromaticity(tristimulus);
  pigment.colour_moment = colour_moment(tristimulus);
  // Reads the chromaticity set just above, so it must come after it.
  pigment.hue_equal =
      hue_equal_wavelengths(stream, pigment.chromaticity.x, pigment.chromaticity.y);
  return pigment;
}

}  // namespace

std::optional<Calculation> calculate(data::DataStream& stream, float input_wavelength) {
  const Compensative found = compensative_wavelength(stream, input_wavelength);
  // A wavelength outside the tables gives no calculation at all.
  if (found.kind == Compensative::Kind::outside_tables) return std::nullopt;

  Calculation calculation{};
  calculation.input = input_wavelength;
  if (found.kind == Compensative::Kind::pair) {
    MiddlePair pair = middle_pair(stream, found.l, found.lc);
    calculation.branch = Branch::pair;
    calculation.l = found.l;
    calculation.lc = found.lc;
    calculation.first = pigment_of(stream, pair.middle);
    calculation.second = pigment_of(stream, pair.middle_gap);
    // The lookup failures stay with the result, in the order they happened.
    calculation.lookup_failures = std::move(pair.failures);
  } else {
    EndPair pair = end_pair(stream, input_wavelength);
    calculation.branch = Branch::end_pigments;
    calculation.l = input_wavelength;
    calculation.lc = input_wavelength;
    calculation.first = pigment_of(stream, pair.short_end);
    calculation.second = pigment_of(stream, pair.long_end);
    calculation.lookup_failures = std::move(pair.failures);
  }
  return calculation;
}

}  // namespace optcolour::colour
