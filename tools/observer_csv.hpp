#pragma once

#include <istream>
#include <optional>
#include <vector>

namespace optcolour::tools {

// One row of a CIE colour-matching table.
struct ObserverRow {
  double x_bar;
  double y_bar;
  double z_bar;
};

// A 1-nm colour-matching table: its first wavelength and its rows from there on.
struct ObserverCsv {
  int first_nm;
  std::vector<ObserverRow> rows;
};

// The rows of a CIE 1-nm colour-matching table in csv, as the CIE's datasets give it:
//   wavelength_nm,xbar,ybar,zbar
//   360.0,0.0001299,3.917e-06,0.0006061
//   …
//   830.0,1.251141e-06,4.5181e-07,0.0
// Every value read as the nearest double. Nothing unless the rows run on in steps of
// 1 nm from a whole first wavelength, at least two of them, each with three numbers (a
// line may end in CR LF).
std::optional<ObserverCsv> read_observer_csv(std::istream& csv);

}  // namespace optcolour::tools
