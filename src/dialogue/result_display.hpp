#pragma once

#include <variant>
#include <vector>

#include "dialogue/printed_line.hpp"
#include "colour/calculation.hpp"

namespace optcolour::dialogue {

// What the result display does, in the order the user meets it. The lines are built
// once; a group the results file receives is the group the screen showed.
struct ShowLines {
  std::vector<Line> lines;
};
// Lines of the results file; the first goes under first_listing, each next one under
// the next number (the number an error box names when writing that line fails).
struct WriteLines {
  std::vector<Line> lines;
  int first_listing;
};
// A failure of the calculation, reported where the calculation met it.
struct ReportFailure {
  colour::Failure failure;
};
using DisplayStep = std::variant<ShowLines, WriteLines, ReportFailure>;
using Display = std::vector<DisplayStep>;

// The wavelength lines and the two pigments of a calculation, up to the hue-equal
// wavelengths. The end-pigment branch shows the l of the last pair, which
// last_pair_l holds (0 before any pair).
Display pigment_display(const colour::Calculation& calculation, float last_pair_l);

// The hue-equal wavelengths l1 and l2, which close the calculation's record.
Display hue_equal_display(const colour::HueEqual& hue_equal);

}  // namespace optcolour::dialogue
