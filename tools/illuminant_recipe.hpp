#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "colour/extended_precision.hpp"

namespace optcolour::tools {

// The illuminants of colord-data's tables, in their order. A comes from its formula; the
// others from colord-data's files illuminant/CIE-<name>.sp. B, C, D50 and D55 are not
// taken from there: colord-data cuts B and C short, and D50 and D55 come from the CIE's
// daylight method.
inline constexpr std::array<std::string_view, 16> illuminant_names{
    "E",  "A",  "D65", "D93", "F1",  "F2",  "F3",  "F4",
    "F5", "F6", "F7",  "F8",  "F9",  "F10", "F11", "F12"};

// A spectrum at 1 nm over the range its source covers.
struct OneNmSpectrum {
  std::string name;
  int source_first_nm;
  int source_last_nm;
  std::vector<double> values;  // at source_first_nm, source_first_nm + 1, …, source_last_nm
};

// Samples every 5 nm, taken as straight between them, at every nm from the first to the
// last: at 5k + j nm, v_k + (v_{k+1} − v_k)·j/5, evaluated extended and rounded once.
//   {0.0187, 0.0236} -> 0.0187, 0.01968, 0.02066, 0.02164, 0.02262, 0.0236
std::vector<double> linear_to_one_nm(const std::vector<double>& five_nm);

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
  int first_nm = 0;
  std::array<std::vector<double>, 3> components;  // at 1 nm from first_nm on
  std::string unusable_file;  // empty when the file was read
};
DaylightFromFile daylight_components_from(const std::filesystem::path& colord_data);

// The CIE's own tables in csv, every 5 nm (columns wavelength_nm and one per illuminant,
// an empty cell where an illuminant has no value): B and C from CIE 15:2004's tables,
// then the illuminants CIE 15:2018 added, in the order of their columns. Or the first
// file it could not use.
IlluminantsFromFiles cie15_illuminants_from(const std::filesystem::path& b_and_c_csv,
                                            const std::filesystem::path& cie15_2018_csv);

}  // namespace optcolour::tools
