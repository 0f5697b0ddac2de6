#pragma once

#include <array>

namespace optcolour::cie {

// The colour-matching functions of a standard observer at one wavelength.
struct ColourMatching {
  double x_bar;
  double y_bar;
  double z_bar;
};

// The CIE's own 1-nm tables (ISO/CIE 11664-1) from 360 to 830 nm; row i belongs to
// 360 + i nm. Between their samples the functions are taken as straight lines.
inline constexpr int observer_first_nm = 360;
inline constexpr int observer_last_nm = 830;
inline constexpr int observer_sample_count = observer_last_nm - observer_first_nm + 1;

using ObserverTable = std::array<ColourMatching, observer_sample_count>;

// The CIE 1931 2° standard observer. 555 nm -> 0.5120501, 1, 0.005749999.
extern const ObserverTable cie1931_2deg_observer;

// The CIE 1964 10° standard observer. 555 nm -> 0.616053, 0.99911, 0.001091.
extern const ObserverTable cie1964_10deg_observer;

}  // namespace optcolour::cie
