#pragma once

namespace optcolour::dialogue {

// What the dialogue carries from one calculation to the next. It starts at 0: an
// end-pigment calculation shows the l of the last pair (0 before any), key 1 corrects
// that l, and the menu is asked until it has been answered once in the run.
struct DialogueState {
  float lc = 0;  // the input wavelength, lc after the ordering of a pair
  float l = 0;   // the shorter wavelength of the last pair
  double k = 0;
  char key = 0;
  float menu_choice = 0;
};

}  // namespace optcolour::dialogue
