#pragma once

#include <string>

#include "cie/illuminant_tables.hpp"

namespace optcolour::cie {

// An illuminant as a basis is built from it: its name ("D65", "D5000K", "file
// lamp.csv") and its spectrum at 1 nm over 360–830 nm.
struct Illuminant {
  std::string name;
  SpectrumTable spectrum;
};

}  // namespace optcolour::cie
