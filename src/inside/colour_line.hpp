#pragma once

#include <string_view>

#include "colour/inside_judgement.hpp"

namespace optcolour::inside {

// A colour as `inside` reads it: chromaticity x, y and luminance factor Y.
using TypedColour = colour::ColourXyY;

// What a line of `inside`'s input holds: three numbers separated by a comma, tabs or
// blanks; nothing (blank, or a comment from '#'); or anything else.
//   "0.31 0.33 50" -> colour   "0.31,0.33,\t50 # grey" -> colour   "# x y Y" -> nothing
//   "x,y,Y" -> other            "0.3 0.3" -> other                 "0.3 0.3 nan" -> other
struct ColourLine {
  enum class Kind { nothing, colour, other };
  Kind kind;
  TypedColour colour;
};
ColourLine read_colour_line(std::string_view line);

}  // namespace optcolour::inside
