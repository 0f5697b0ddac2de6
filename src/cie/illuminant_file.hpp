#pragma once

#include <array>
#include <istream>
#include <string>
#include <variant>

#include "cie/observer_tables.hpp"

namespace optcolour::cie {

// A user's illuminant, read from a text file of lines "wavelength value": the two
// numbers separated by a comma, tabs or blanks; "#" starts a comment; a first line
// that is not two numbers is a header. Wavelengths increase strictly and cover at least
// 380–780 nm; values are finite and not negative. The spectrum is linear between its
// points and keeps its end values outside them, sampled at 1 nm over 360–830 nm, and
// not every sample may be zero.
//   "nm,S\n380,1\n780,1\n" -> 1 at every wavelength
struct IlluminantFileProblem {
  int line;  // 0 when the problem is the file as a whole
  std::string message;
};
using IlluminantFileReading = std::variant<std::array<double, observer_sample_count>, IlluminantFileProblem>;

IlluminantFileReading read_illuminant_file(std::istream& in);

}  // namespace optcolour::cie
