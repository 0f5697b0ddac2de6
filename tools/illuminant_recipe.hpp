#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "colour/extended_precision.hpp"

namespace optcolour::tools {

// The illuminants of the tables, in their order. A comes from its formula; the others
// from colord-data's files illuminant/CIE-<name>.sp.
inline constexpr std::array<std::string_view, 20> illuminant_names{
    "E",  "A",  "B",  "C",  "D50", "D55", "D65", "D93", "F1",  "F2",
    "F3", "F4", "F5", "F6", "F7",  "F8",  "F9",  "F10", "F11", "F12"};

// A spectrum at 1 nm from 360 to 830 nm (the observer tables' wavelengths), and the
// range its source covers.
struct OneNmSpectrum {
  std::string name;
  int source_first_nm;
  int source_last_nm;
  std::vector<double> values;
};

// Samples every 5 nm from first_nm on, taken as straight between them, at every nm from
// 360 to 830: at 5k + j nm, v_k + (v_{k+1} − v_k)·j/5, evaluated extended and rounded
// once; beyond the samples, the end value.
//   {0.0187, 0.0236} from 380 nm -> 0.0187 at 360 … 380, 0.01968 at 381, 0.0236 at 385 … 830
std::vector<double> linear_to_one_nm(const std::vector<double>& five_nm, int first_nm);

// CIE standard illuminant A by its defining formula, 100 at 560 nm:
//   S(λ) = 100·(560/λ)^5·(exp(c2/(T·560 nm)) − 1)/(exp(c2/(T·λ)) − 1)
// with the CIE's c2 = 1.435×10⁻² m·K and T = 2848 K. That pair, not the modern
// c2 = 1.4388×10⁻² m·K with 2856 K, is the definition: the modern pair's c2/T is 0.016 %
// smaller, and only the definition's own pair gives the CIE's tabulated values.
//   500 -> 59.8611 (the modern pair: 59.8715); 780 -> 241.675; 560 -> 100 exactly
extended illuminant_a(extended nm);

// The tabulated illuminants as the recipe makes them from the directory of colord-data
// (/usr/share/colord), or the first file it could not use.
struct IlluminantsFromFiles {
  std::vector<OneNmSpectrum> illuminants;
  std::string unusable_file;  // empty when every file was read
};
IlluminantsFromFiles tabulated_illuminants_from(const std::filesystem::path& colord_data);

// The daylight components S0, S1, S2 from colord-data's ref/CIE-1986-daylight-SPD.cmf
// (three sets every 5 nm), straight between the samples as above.
struct DaylightFromFile {
  std::array<std::vector<double>, 3> components;
  std::string unusable_file;  // empty when the file was read
};
DaylightFromFile daylight_components_from(const std::filesystem::path& colord_data);

}  // namespace optcolour::tools
