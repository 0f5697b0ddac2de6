#pragma once

#include <vector>

#include "colour/chromaticity.hpp"

namespace optcolour::plot {

using colour::Chromaticity;

// The equal-energy white point.
inline constexpr Chromaticity equal_energy_white{1.0 / 3.0, 1.0 / 3.0};

// The point of a wavelength on the drawn locus: the published 5-nm points joined by
// straight lines, so a marked wavelength sits on the line the picture draws. The locus
// ends at 380 and 700 nm; a wavelength beyond either end is placed there, as the
// calculation takes every wavelength from 700 nm on as the 700-nm colour.
//   600 -> 0.6270, 0.3725     602.5 -> 0.6376, 0.36195     800 -> 0.7347, 0.2653
Chromaticity locus_point(double wavelength);

// The drawn locus from one wavelength to a longer one: both ends and the published
// points between them.
std::vector<Chromaticity> locus_between(double from, double to);

// The whole drawn locus, 380 to 700 nm.
std::vector<Chromaticity> whole_locus();

// Where the ray from the white point through a point meets the purple line (the
// straight line from the 380-nm to the 700-nm end of the locus); the point itself when
// the ray goes the other way.
Chromaticity purple_line_crossing(Chromaticity through);

}  // namespace optcolour::plot
