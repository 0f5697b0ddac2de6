#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace optcolour::tools {

// One point of the published spectrum locus, x and y in units of 0.0001 (the table
// gives four decimals, and z = 1 − x − y must be formed exactly).
struct LocusSample {
  int wavelength;
  int x;
  int y;
};

// Reads the "nm,x,y" table (one header line) for 380, 385, …, 700 nm; nothing when a
// line is malformed or a wavelength is missing or out of order.
std::optional<std::vector<LocusSample>> read_locus_samples(std::istream& csv);

// "0.dddd" for a value in units of 0.0001 below 1.
std::string four_decimal_text(int ten_thousandths);

}  // namespace optcolour::tools
