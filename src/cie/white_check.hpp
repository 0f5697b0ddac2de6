#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "colour/basis.hpp"
#include "colour/extended_tristimulus.hpp"

namespace optcolour::cie {

// Why the functions weighted by an illuminant make no basis though the spectrum itself
// is sound: they must span three dimensions (light at one wavelength, or only where the
// functions keep one chromaticity, gives a solid with no volume), and the white point
// must lie inside the locus, farther than 1e-6 from its chain and its purple line (on
// it, no direction has a limit and every hue angle the same one).
//   light at 830 nm alone -> "its weighted functions span fewer than three dimensions"
std::optional<std::string_view> degenerate_white(const std::vector<colour::ExtendedTristimulus>& weighted,
                                                 const colour::ExtendedTristimulus& white,
                                                 const std::vector<colour::LocusSample>& locus);

// The least distance of the white point from the locus that is accepted.
inline constexpr double least_white_distance = 1e-6;

}  // namespace optcolour::cie
