#pragma once

#include <string>
#include <vector>

namespace optcolour::cie {

// An illuminant as a basis is built from it: its name ("D65", "D5000K", "P2856K", "file
// lamp.csv") and its spectrum at every wavelength of the observer's grid.
struct Illuminant {
  std::string name;
  std::vector<double> spectrum;
};

}  // namespace optcolour::cie
