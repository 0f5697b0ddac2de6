#pragma once

#include <cstddef>
#include <cstdint>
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
// observer's grid, and not every sample may be zero. A line is at most 65,536 bytes,
// read in that much memory at most, and lines are counted to any number.
//   "nm,S\n380,1\n780,1\n" -> 1 at every wavelength
struct IlluminantFileProblem {
  std::uint64_t line;  // 0 when the problem is the file as a whole
  std::string message;
  int error = 0;       // the errno when the file could not be opened or read
};
using IlluminantFileReading = std::variant<std::vector<double>, IlluminantFileProblem>;

inline constexpr std::size_t longest_illuminant_line = 1 << 16;

IlluminantFileReading read_illuminant_file(std::istream& in, const SpectralGrid& grid);

// The file at path, opened once and read as above. Opening does not wait for a FIFO's
// writer (one with none reads as empty), and a signal that comes while the reading
// waits ends it with EINTR: nothing waits for ever on a file that never comes.
IlluminantFileReading read_illuminant_path(const std::string& path, const SpectralGrid& grid);

}  // namespace optcolour::cie
