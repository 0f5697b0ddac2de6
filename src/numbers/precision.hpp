#pragma once

namespace optcolour::numbers {

// The two widths the calculator keeps a typed number in: the wavelength and its results
// in single precision, the factor of the hue-equal question in double.
enum class Precision { single, double_precision };

}  // namespace optcolour::numbers
