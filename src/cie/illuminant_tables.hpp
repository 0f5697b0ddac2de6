#pragma once

#include <array>
#include <span>
#include <string_view>

#include "cie/observer_tables.hpp"

namespace optcolour::cie {

// A spectrum on the wavelengths of the observer tables: index i at 360 + i nm.
using SpectrumTable = std::array<double, observer_sample_count>;

// A CIE illuminant at 1 nm. Where its source gives values every 5 nm, those are kept and
// the values between lie on the straight line between them; beyond the source's range
// the table holds its end value. Each keeps the scale of its source: A is 100 at 560 nm
// (its formula); the files give the CIE's values divided by 100 (D65 is 1 at 560 nm, E
// is 1 everywhere). A calculation normalises with k = 100/ΣSȳ, so the scale drops out.
//   D65: 560 nm -> 1, 561 nm -> 0.9963342, 565 nm -> 0.981671
struct TabulatedIlluminant {
  std::string_view name;
  // The range the source gives values for: C 380–780 nm, A 300–830 nm.
  int source_first_nm;
  int source_last_nm;
  const SpectrumTable& values;
};

// E, A, B, C, D50, D55, D65, D93, F1 … F12, in that order.
std::span<const TabulatedIlluminant> tabulated_illuminants();

// The CIE's components of daylight (CIE 1986): a daylight phase is S0 + M1·S1 + M2·S2.
// Straight between their 5-nm values like the illuminants.
//   560 nm -> S0 100, S1 0, S2 0
struct DaylightComponents {
  SpectrumTable S0;
  SpectrumTable S1;
  SpectrumTable S2;
};
extern const DaylightComponents daylight_components;

}  // namespace optcolour::cie
