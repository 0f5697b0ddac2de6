#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cie/illuminant.hpp"
#include "cie/observer.hpp"

namespace optcolour::cie {

// A built-in illuminant as the lists name it: its name, the group of CIE 15:2018's tables
// it belongs to, and the range of the data it is made from, in nm.
struct BuiltInIlluminant {
  std::string_view name;
  std::string_view group;
  int source_first_nm;
  int source_last_nm;
};

// Every built-in illuminant, grouped in the order of CIE 15:2018's tables: E; A, D65; C,
// D50, D55, D75, B; ID65, ID50; F1 … F12; FL3.1 … FL3.15; HP1 … HP5; the LEDs; then D93.
std::vector<BuiltInIlluminant> built_in_illuminants();

// The built-in illuminant of a name at every wavelength of the grid, under its own name
// (CIE 15:2018's FL1 … FL12 give F1 … F12), the name taken in any case ("d65"); nothing
// for any other name.
std::optional<Illuminant> built_in_illuminant(std::string_view name, const SpectralGrid& grid);

// D50, D55 and D75 are daylight by the CIE's method at these temperatures: the nominal
// ones corrected from the c2 of their time, 1.4380×10⁻² m·K, to 1.4388×10⁻².
//   D50 -> 5000·1.4388/1.4380 = 5002.78 K
double named_daylight_kelvin(int nominal_kelvin);

}  // namespace optcolour::cie
