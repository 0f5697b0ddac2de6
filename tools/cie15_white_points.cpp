// The README's table of the white points of the illuminants CIE 15:2018 added, 1931 2°
// observer: CIE 15:2018's own computation (the 5-nm summation of its 5-nm tables, which
// gives the published chromaticities, 380–780 nm) next to the calculator's (the 1-nm functions with
// the lamp straight between its 5-nm values), and their difference.
//   cie15_white_points tools/cie15_2018_illuminants_5nm.csv
#include <cmath>
#include <cstdio>
#include <fstream>

#include "cie/built_in_basis.hpp"
#include "cie/observer.hpp"
#include "colour/extended_precision.hpp"
#include "five_nm_csv.hpp"

using namespace optcolour;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cie15_white_points <cie15_2018_illuminants_5nm.csv>\n");
    return 2;
  }
  std::ifstream csv(argv[1]);
  const auto table = tools::read_five_nm_csv(csv);
  if (!table) {
    std::fprintf(stderr, "%s: not a table of spectra every 5 nm\n", argv[1]);
    return 1;
  }
  const cie::ObserverSamples& observer = cie::cie1931_2deg_samples;
  std::printf("| illuminant | 5-nm summation x, y | optcolour x, y | difference x, y |\n|---|---|---|---|\n");
  for (const tools::FiveNmColumn& lamp : table->columns) {
    extended X = 0, Y = 0, Z = 0;
    for (std::size_t k = 0; k < lamp.values.size(); ++k) {
      // CIE 15:2018 sums from 380 to 780 nm, the indoor daylights' rows from 300 nm aside.
      const int nm = lamp.first_nm + 5 * static_cast<int>(k);
      if (nm < 380 || nm > 780) continue;
      const cie::ColourMatching& m = observer.values[static_cast<std::size_t>(nm - observer.first_nm)];
      X += lamp.values[k] * extended{m.x_bar};
      Y += lamp.values[k] * extended{m.y_bar};
      Z += lamp.values[k] * extended{m.z_bar};
    }
    const double x5 = static_cast<double>(X / (X + Y + Z));
    const double y5 = static_cast<double>(Y / (X + Y + Z));
    const colour::Chromaticity ours = cie::built_in_basis(cie::observer_of("1931"), lamp.name)->white_point();
    std::printf("| %s | %.4f, %.4f | %.5f, %.5f | %+.5f, %+.5f |\n", lamp.name.c_str(), x5, y5, ours.x, ours.y,
                ours.x - x5, ours.y - y5);
  }
  return 0;
}
