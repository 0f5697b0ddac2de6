#pragma once

#include "colour/chromaticity.hpp"
#include "colour/tristimulus.hpp"

namespace optcolour::app {

// The cells of one run. They start at 0 and keep their values from one calculation
// to the next: a later calculation shows what an earlier one left (the l of the last
// middle pair in an end-pigment calculation, the menu answer given once per run).
struct ProgramCells {
  float lc = 0;  // the input wavelength before a calculation, lc after the ordering
  float l = 0;   // the shorter wavelength of the last pair
  double k = 0;
  char key = 0;
  float menu_choice = 0;

  colour::Tristimulus pigment{0, 0, 0};  // "X opt", "Y opt", "Z opt" of the pigment computed last
  colour::PigmentChromaticity middle{0, 0, 0};
  colour::PigmentChromaticity middle_gap{0, 0, 0};
  colour::PigmentChromaticity short_end{0, 0, 0};
  colour::PigmentChromaticity long_end{0, 0, 0};
  float colour_moment = 0;  // "M voll", the value last computed

  float reference_x = 0;  // the reference chromaticity of the hue-equal wavelengths
  float reference_y = 0;
  double l1 = 0;
  double l2 = 0;
};

}  // namespace optcolour::app
