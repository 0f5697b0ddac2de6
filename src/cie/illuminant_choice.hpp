#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cie/illuminant.hpp"

namespace optcolour::cie {

// The illuminant that --illuminant names: a built-in one (E, A, B, C, D50, D55, D65, D93,
// F1 … F12), a daylight of a correlated colour temperature ("D5000K", 4000–25000 K), or a
// user's file. Otherwise the one line that says what is wrong, without "optcolour: ":
//   "lamp.csv:12: a negative value: '500,-1'"
//   "unknown illuminant 'D66': E, A, B, C, D50, D55, D65, D93, F1 … F12, a daylight such as
//    D5000K (4000-25000 K), or a file"
std::variant<Illuminant, std::string> chosen_illuminant(std::string_view name_or_file);

// An illuminant given as its points, wavelengths in nm and values, as the lines of a
// file give them and under the same rules; its name is "spectrum". Otherwise the one
// line that says what is wrong, naming the first bad point by its index:
//   {380, 780}, {1, 1} -> 1 at every wavelength
//   {380, 500, 780}, {1, -1, 1} -> "point 1 (500 nm, -1): a negative value"
std::variant<Illuminant, std::string> given_illuminant(std::span<const double> wavelengths,
                                                       std::span<const double> values);

// The built-in illuminants with the range of the data each is made from, in nm.
struct BuiltInIlluminant {
  std::string_view name;
  int source_first_nm;
  int source_last_nm;
};
std::vector<BuiltInIlluminant> built_in_illuminants();

}  // namespace optcolour::cie
