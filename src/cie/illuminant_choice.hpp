#pragma once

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

// The built-in illuminants with the range of the data each is made from, in nm.
struct BuiltInIlluminant {
  std::string_view name;
  int source_first_nm;
  int source_last_nm;
};
std::vector<BuiltInIlluminant> built_in_illuminants();

}  // namespace optcolour::cie
