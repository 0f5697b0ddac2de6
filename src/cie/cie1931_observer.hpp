#pragma once

#include <array>

namespace optcolour::cie {

// The CIE 1931 2° colour-matching functions at one wavelength.
struct ColourMatching {
  double x_bar;
  double y_bar;
  double z_bar;
};

// The table runs from 360 to 830 nm in steps of 1 nm: the CIE's 5-nm values, and
// between them Sprague's interpolation of those values.
inline constexpr int observer_first_nm = 360;
inline constexpr int observer_last_nm = 830;
inline constexpr int observer_sample_count = observer_last_nm - observer_first_nm + 1;

// Row i belongs to 360 + i nm. 555 nm -> 0.5120501, 1, 0.005749999.
extern const std::array<ColourMatching, observer_sample_count> cie1931_observer;

}  // namespace optcolour::cie
