#pragma once

namespace optcolour::classic {

// The hue parameters of the hue table's first and last bound: the spectral colours run
// from 700 nm (first) to 380 nm (last). The hue-equal wavelengths test the dominant
// hue rounded to single precision against the first bound as a single value.
inline constexpr double first_hue_bound = 3.65299990773201;
inline constexpr float first_hue_bound_single = 3.653f;
inline constexpr double last_hue_bound = 22.7167512690355;

// The green band whose opposite lies on the purple line, in its two forms. A typed
// wavelength is tested against inclusive edges; a hue-equal wavelength l1 has been cut
// to thousandths and is tested against exclusive edges one thousandth further out:
// l1 > 493.884 is l1 >= 493.885 for a value with three decimals, and l1 < 569.672 is
// l1 <= 569.671. So both name the same band, 493.885 to 569.671 nm.
inline constexpr float band_first_typed = 493.885f;
inline constexpr float band_last_typed = 569.671f;
inline constexpr float band_below_truncated = 493.884f;
inline constexpr float band_above_truncated = 569.672f;

}  // namespace optcolour::classic
