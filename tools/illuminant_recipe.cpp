/*
 * Builds 1-nm illuminant spectra from files. linear_to_one_nm fills 5-nm samples with straight
 * lines between them, and illuminant_a computes A from its formula. Three loaders read
 * colord-data's spectral files or the CIE's csv tables through read_spectral_file and
 * read_five_nm_csv. Each loader stops at the first file it cannot use and returns that path with
 * no spectra.
 */
#include "illuminant_recipe.hpp"

#include <cmath>
#include <fstream>
#include <optional>

#include "five_nm_csv.hpp"
#include "spectral_file.hpp"

namespace optcolour::tools {

namespace {

constexpr int step_nm = 5;

// A file that cannot be opened gives nothing, just like one that cannot be parsed.
std::optional<SpectralFile> spectral_file(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  return read_spectral_file(file);
}

// The factor exp(c2/(T·λ)) − 1 of A's formula, one expression for every wavelength so
// that 560 nm divides by itself exactly.
extended planck_term(extended nm) {
  constexpr extended c2 = 1.435e-2L;  // m·K
  constexpr extended temperature = 2848;  // K
  // nm·1e-9 converts to metres to match c2 in m·K.
  return std::expm1(c2 / (temperature * nm * 1e-9L));
}

}  // namespace

std::vector<double> linear_to_one_nm(const std::vector<double>& five_nm) {
  // 95 samples span 470 nm, giving 471 values.
  const int span_nm = step_nm * (static_cast<int>(five_nm.size()) - 1);
  std::vector<double> one_nm;
  for (int at = 0; at <= span_nm; ++at) {
    // at = 7 gives k = 1 and j = 2, so v1 + (v2 − v1)·2/5.
    const auto k = static_cast<std::size_t>(at / step_nm);
    const int j = at % step_nm;
    // Samples are copied untouched. At the last sample this also avoids reading five_nm[k + 1]
    // past the end.
    if (j == 0) {
      one_nm.push_back(five_nm[k]);
      continue;
    }
    const extended v = five_nm[k];
    const extended next = five_nm[k + 1];
    one_nm.push_back(stored_double(v + (next - v) * j / step_nm));
  }
  return one_nm;
}

extended illuminant_a(extended nm) {
  return 100 * std::pow(560 / nm, 5) * planck_term(560) / planck_term(nm);
}

IlluminantsFromFiles tabulated_illuminants_from(const std::filesystem::path& colord_data) {
  IlluminantsFromFiles made;
  for (const std::string_view name : illuminant_names) {
    const auto path = colord_data / "illuminant" / ("CIE-" + std::string(name) + ".sp");
    const auto file = spectral_file(path);
    // A skips the step check because it is computed at every nm of the file's range and the file's
    // values are not used. Every other file needs one set every 5 nm.
    if (!file || file->sets.size() != 1 || (name != "A" && file->step_nm != step_nm)) {
      // Spectra already made are dropped, and only the failing path is returned.
      return {{}, path.string()};
    }
    OneNmSpectrum spectrum{std::string(name), file->first_nm, file->last_nm, {}};
    if (name == "A") {
      for (int nm = file->first_nm; nm <= file->last_nm; ++nm) spectrum.values.push_back(stored_double(illuminant_a(nm)));
    } else {
      spectrum.values = linear_to_one_nm(file->sets[0]);
    }
    made.illuminants.push_back(std::move(spectrum));
  }
  return made;
}

DaylightFromFile daylight_components_from(const std::filesystem::path& colord_data) {
  const auto path = colord_data / "ref" / "CIE-1986-daylight-SPD.cmf";
  const auto file = spectral_file(path);
  if (!file || file->sets.size() != 3 || file->step_nm != step_nm) return {0, {}, path.string()};
  DaylightFromFile made;
  for (std::size_t i = 0; i < 3; ++i) {
    made.components[i] = linear_to_one_nm(file->sets[i]);
  }
  // The last wavelength follows from the components' length.
  made.first_nm = file->first_nm;
  return made;
}

IlluminantsFromFiles cie15_illuminants_from(const std::filesystem::path& b_and_c_csv,
                                            const std::filesystem::path& cie15_2018_csv) {
  IlluminantsFromFiles made;
  // The B-and-C file is read first, so its columns precede the 2018 ones. Each column keeps its
  // own first_nm and last_nm as its source range.
  for (const auto& path : {b_and_c_csv, cie15_2018_csv}) {
    std::ifstream file(path);
    const auto table = file ? read_five_nm_csv(file) : std::nullopt;
    if (!table) return {{}, path.string()};
    for (const FiveNmColumn& column : table->columns) {
      made.illuminants.push_back({column.name, column.first_nm, column.last_nm, linear_to_one_nm(column.values)});
    }
  }
  return made;
}

}  // namespace optcolour::tools
