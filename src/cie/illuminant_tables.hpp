#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "cie/observer.hpp"

namespace optcolour::cie {

// A spectrum at 1 nm from first_nm on; beyond its values it holds its end values.
//   {360, {1, 2}}: 359 nm -> 1, 361 nm -> 2, 900 nm -> 2
struct OneNmTable {
  int first_nm;
  std::span<const double> values;

  double at(int nm) const;
  // The values at every wavelength of the grid.
  std::vector<double> on(const SpectralGrid& grid) const;
};

// A CIE illuminant at 1 nm. Where its source gives values every 5 nm, those are kept and
// the values between lie on the straight line between them; beyond the source's range
// it holds its end value. Each keeps the scale of its source: A is 100 at 560 nm (its
// formula), the CIE's tables 100 at 560 nm too; colord-data's files give the CIE's
// values divided by 100 (D65 is 1 at 560 nm, E is 1 everywhere). A calculation
// normalises with k = 100/∫Sȳ, so the scale drops out.
//   D65: 560 nm -> 1, 561 nm -> 0.9963342, 565 nm -> 0.981671
struct TabulatedIlluminant {
  std::string_view name;
  // The range the source gives values for: C 300–780 nm, F1 380–780 nm.
  int source_first_nm;
  int source_last_nm;
  OneNmTable table;
};

// From Debian's colord-data: E, A (its formula), D65, D93, F1 … F12, in that order.
std::span<const TabulatedIlluminant> colord_illuminants();

// From the CIE's own tables: B and C (CIE 15:2004), FL3.1 … FL3.15, HP1 … HP5, LED-B1
// … LED-B5, LED-BH1, LED-RGB1, LED-V1, LED-V2, ID65, ID50 (CIE 15:2018), in that order.
std::span<const TabulatedIlluminant> cie15_illuminants();

// The CIE's components of daylight (CIE 1986): a daylight phase is S0 + M1·S1 + M2·S2.
// Straight between their 5-nm values like the illuminants.
//   560 nm -> S0 100, S1 0, S2 0
struct DaylightComponents {
  OneNmTable S0;
  OneNmTable S1;
  OneNmTable S2;
};
extern const DaylightComponents daylight_components;

}  // namespace optcolour::cie
