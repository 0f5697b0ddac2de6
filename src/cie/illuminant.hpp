#pragma once

#include <string>
#include <vector>

namespace optcolour::cie {

// An illuminant as a basis is built from it: its name ("D65", "D5000K", "P2856K", "file
// lamp.csv") and its spectrum at every wavelength of the observer's grid, with what the
// program says about how a user's spectrum was filled in ("lamp.csv: 3 negative values
// counted as 0"), one line each.
struct Illuminant {
  std::string name;
  std::vector<double> spectrum;
  std::vector<std::string> notes;
};

}  // namespace optcolour::cie
