#pragma once

#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "cie/observer.hpp"

namespace optcolour::cie {

// A user's illuminant, read from a text file of lines "wavelength value": the two
// numbers separated by a comma, tabs or blanks; "#" starts a comment; a first line
// that is not two numbers is a header. Wavelengths increase strictly and cover at least
// 380–780 nm; values are finite and not negative. The spectrum is linear between its
// points and keeps its end values outside them, sampled at every wavelength of the
// observer's grid, and not every sample may be zero.
//   "nm,S\n380,1\n780,1\n" -> 1 at every wavelength
struct IlluminantFileProblem {
  int line;  // 0 when the problem is the file as a whole
  std::string message;
};
using IlluminantFileReading = std::variant<std::vector<double>, IlluminantFileProblem>;

IlluminantFileReading read_illuminant_file(std::istream& in, const SpectralGrid& grid);

}  // namespace optcolour::cie
