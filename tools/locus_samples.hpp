#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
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

// The main of a generator made from the locus table: `program <locus csv> <output
// source>` reads the table and writes the source with write_source. Returns the exit
// status: 0, 1 when the table cannot be read or the source written, 2 for bad usage.
using SourceWriter = std::function<void(std::ostream& out, const std::vector<LocusSample>& samples)>;
int generate_from_locus_samples(int argc, char** argv, const char* program,
                                const SourceWriter& write_source);

}  // namespace optcolour::tools
