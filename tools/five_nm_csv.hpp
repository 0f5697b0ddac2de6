#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace optcolour::tools {

// One column of a 5-nm table: its name and its values from first_nm to last_nm.
struct FiveNmColumn {
  std::string name;
  int first_nm;
  int last_nm;
  std::vector<double> values;
};

struct FiveNmCsv {
  std::vector<FiveNmColumn> columns;
};

// A table of spectra every 5 nm in csv, as the CIE's illuminant datasets give them:
//   wavelength_nm,B,C
//   300,,0.0
//   305,,0.0
//   …
// A column's values run from its first non-empty cell to its last, without a gap. Nothing
// when a row is not a number and as many cells as there are names, the wavelengths do
// not run in steps of 5 nm, or a column has a gap or no value.
std::optional<FiveNmCsv> read_five_nm_csv(std::istream& csv);

}  // namespace optcolour::tools
