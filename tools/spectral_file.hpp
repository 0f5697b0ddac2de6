#pragma once

#include <istream>
#include <optional>
#include <vector>

namespace optcolour::tools {

// A spectral data file as colord-data ships them (".sp", ".cmf"): keywords, then one
// data block with a line for each set (an illuminant; or x̄, ȳ, z̄; or S0, S1, S2):
//   SPECTRAL_START_NM	380.0
//   SPECTRAL_END_NM	780.0
//   SPECTRAL_BANDS	81
//   …
//   BEGIN_DATA
//    0.33	0.3992	…	0.591
//   END_DATA
//   -> first_nm 380, last_nm 780, step_nm 5, one set of 81 values
struct SpectralFile {
  int first_nm;
  int last_nm;
  int step_nm;
  // Each set at first_nm, first_nm + step_nm, …, last_nm.
  std::vector<std::vector<double>> sets;
};

// Nothing when a keyword is missing, the bands do not fall on whole nanometres, there is
// no set, or a line of the data block is not SPECTRAL_BANDS numbers.
std::optional<SpectralFile> read_spectral_file(std::istream& file);

}  // namespace optcolour::tools
