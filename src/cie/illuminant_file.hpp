#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <variant>

#include "cie/observer.hpp"
#include "cie/spectrum_points.hpp"

namespace optcolour::cie {

// A user's illuminant, read from a text file of lines "wavelength value" in the grammar
// of lines/number_lines.hpp (a first line without a number is a header; a byte-order
// mark is skipped; a decimal comma is refused). Further columns are ignored where a
// header names at least the first two, and refused without one. Wavelengths increase
// strictly and cover at least 400–700 nm; the spectrum is then sampled at every
// wavelength of the observer's grid as sampled_spectrum() samples it, and not every
// sample may be zero. A line is at most 65,536 bytes, read in that much memory at most,
// and lines are counted to any number.
//   "nm,S\n380,1\n780,1\n" -> 1 at every wavelength
struct IlluminantFileProblem {
  std::uint64_t line;  // 0 when the problem is the file as a whole
  std::string message;
  int error = 0;       // the errno when the file could not be opened or read
};
using IlluminantFileReading = std::variant<SampledSpectrum, IlluminantFileProblem>;

inline constexpr std::size_t longest_illuminant_line = 1 << 16;

IlluminantFileReading read_illuminant_file(std::istream& in, const SpectralGrid& grid,
                                           Interpolation interpolation = Interpolation::automatic);

// The file at path, opened once and read as above. Opening does not wait for a FIFO's
// writer (one with none reads as empty), and a signal that comes while the reading
// waits ends it with EINTR: nothing waits for ever on a file that never comes.
IlluminantFileReading read_illuminant_path(const std::string& path, const SpectralGrid& grid,
                                           Interpolation interpolation = Interpolation::automatic);

}  // namespace optcolour::cie
