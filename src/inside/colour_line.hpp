#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "colour/inside_judgement.hpp"
#include "lines/number_lines.hpp"

namespace optcolour::inside {

// A colour as `inside` reads it: chromaticity x, y and luminance factor Y.
using TypedColour = colour::ColourXyY;

// What a line of `inside`'s input is, read in the grammar of lines/number_lines.hpp: a
// header that names the columns x, y and Y (in any order); a colour; nothing (blank, a
// comment, or a first line without numbers that names no such columns); or anything
// else, with what is wrong.
struct ColourLine {
  enum class Kind { nothing, columns, colour, other };
  Kind kind;
  TypedColour colour{};
  std::string problem;
};

// The lines of one input, one after the other. Under a header that names x, y and Y,
// the colour is read from the columns so named and the header's other columns are
// passed through (a column that the rows name as their own, such as `ratio`, is not: its
// new value is written). Without one, a line is three numbers x y Y.
//   "x y Y", "0.3 0.3 50"               -> columns, colour {0.3, 0.3, 50}
//   "name,Y,x,y", "\"s 1\",50,0.3,0.3"  -> columns, colour {0.3, 0.3, 50}, passed {"s 1"}
//   "0.3 0.3"                           -> other, "not three numbers x y Y"
class ColourLines {
 public:
  explicit ColourLines(std::vector<std::string_view> own_columns);

  ColourLine read(std::string_view line);

  // The names of the columns passed through, in their order, and the last colour's cells
  // of them ("" for a column its line does not reach).
  const std::vector<std::string>& passed_names() const { return passed_names_; }
  const std::vector<std::string>& passed_cells() const { return passed_cells_; }

 private:
  ColourLine columns_of(const std::vector<std::string>& names);

  std::vector<std::string_view> own_columns_;
  lines::NumberLines lines_;
  bool named_ = false;
  std::size_t header_size_ = 0;
  std::size_t at_[3] = {0, 1, 2};  // the columns of x, y and Y
  std::vector<std::size_t> passed_at_;
  std::vector<std::string> passed_names_;
  std::vector<std::string> passed_cells_;
};

}  // namespace optcolour::inside
