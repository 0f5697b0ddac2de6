#include "cie/cie_basis.hpp"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <string_view>

#include "cie/white_check.hpp"
#include "colour/truncation.hpp"

namespace optcolour::cie {

namespace {

std::optional<double> truncated(std::optional<extended> wavelength) {
  if (!wavelength) return std::nullopt;
  return colour::truncated_to_thousandths(stored_double(*wavelength));
}

// The drawn locus: the chain's 1-nm samples' chromaticities.
std::vector<colour::LocusSample> locus_samples(const Observer& observer, int last_nm) {
  std::vector<colour::LocusSample> samples;
  const int first_nm = observer.samples.first_nm;
  for (int nm = first_nm; nm <= last_nm; ++nm) {
    const ColourMatching& m = observer.samples.values[static_cast<std::size_t>(nm - first_nm)];
    const extended S = extended{m.x_bar} + m.y_bar + m.z_bar;
    samples.push_back({static_cast<double>(nm),
                       {static_cast<double>(m.x_bar / S), static_cast<double>(m.y_bar / S)}});
  }
  return samples;
}

// The colour-matching functions weighted by the illuminant at every sample, in order.
std::vector<colour::ExtendedTristimulus> weighted_samples(const Observer& observer,
                                                          const std::vector<double>& spectrum) {
  std::vector<colour::ExtendedTristimulus> samples;
  samples.reserve(spectrum.size());
  for (std::size_t i = 0; i < spectrum.size(); ++i) {
    const extended S = spectrum[i];
    const ColourMatching& m = observer.samples.values[i];
    samples.push_back({S * m.x_bar, S * m.y_bar, S * m.z_bar});
  }
  return samples;
}

// A band edge for the dialogue's header, cut to one decimal towards the inside of its
// band, so every wavelength the header names has a compensative wavelength.
std::string one_decimal(extended nm, bool round_up) {
  const extended tenths = round_up ? std::ceil(nm * 10) : std::floor(nm * 10);
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(tenths / 10),
                                 std::chars_format::fixed, 1);
  return std::string(text, end.ptr);
}

// Where the dialogue's records go: a file of each basis, so that a session on one basis
// never empties another's records. The illuminant is named as the table names it, a
// user's lamp file by its stem; any byte but a letter, a digit, '.', '_', '+' or '-'
// becomes '_', so that the name is one safe file name in the working directory.
//   1964, D65 -> dedazovo-cie-1964-D65.dat     1931, file lamp 2.csv -> dedazovo-cie-1931-lamp_2.dat
std::string results_file_name(const Observer& observer, const std::string& illuminant) {
  constexpr std::string_view file_prefix = "file ";
  std::string name = illuminant;
  if (name.starts_with(file_prefix)) {
    name.erase(0, file_prefix.size());
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
  }
  for (char& c : name) {
    const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '_' || c == '+' || c == '-';
    if (!safe) c = '_';
  }
  return "dedazovo-cie-" + std::string(observer.name) + "-" + name + ".dat";
}

}  // namespace

std::variant<std::unique_ptr<const CieBasis>, std::string> CieBasis::make(const Observer& observer,
                                                                          const Illuminant& illuminant) {
  const SpectralGrid grid = observer.grid();
  if (illuminant.spectrum.size() != grid.size()) {
    return "the spectrum of " + illuminant.name + " is not on the grid of the " + std::string(observer.title) +
           " observer";
  }
  std::unique_ptr<CieBasis> basis(new CieBasis(observer, illuminant));
  if (basis->white().Y > 0) {
    const auto problem =
        degenerate_white(weighted_samples(observer, basis->spectrum_), basis->white(), basis->locus_samples_);
    if (problem) return illuminant.name + ": " + std::string(*problem);
  }
  // The short edge of the band without a compensative wavelength lies opposite the
  // chain's long end, the long edge opposite the data's first wavelength.
  const auto short_edge = basis->locus_.compensative(basis->locus_.last_nm());
  const auto long_edge = basis->locus_.compensative(grid.first_nm);
  if (!(basis->white().Y > 0) || !short_edge || !long_edge) {
    return "the white point of " + illuminant.name + " leaves no compensative wavelengths";
  }
  basis->band_edges_[0] = std::to_string(grid.first_nm);
  basis->band_edges_[1] = one_decimal(*short_edge, false);
  basis->band_edges_[2] = one_decimal(*long_edge, true);
  basis->band_edges_[3] = std::to_string(grid.last_nm);
  for (int i = 0; i < 4; ++i) basis->facts_.band_edges_nm[i] = basis->band_edges_[i];
  return std::unique_ptr<const CieBasis>(std::move(basis));
}

CieBasis::CieBasis(const Observer& observer, const Illuminant& illuminant)
    : observer_(observer),
      spectrum_(illuminant.spectrum),
      solid_(weighted_samples(observer, spectrum_), observer.samples.first_nm),
      locus_(observer.samples, solid_.white()),
      locus_samples_(locus_samples(observer, locus_.last_nm())),
      name_(std::string(observer.title) + ", " + illuminant.name),
      table_name_(std::string(observer.title) + "/" + illuminant.name),
      white_label_(illuminant.name.starts_with("file ") ? illuminant.name.substr(5) : illuminant.name),
      white_phrase_(illuminant.name + " white"),
      results_file_name_(results_file_name(observer, illuminant.name)) {
  const colour::Chromaticity point = white_point();
  char legend[160];
  std::snprintf(legend, sizeof legend, "%s: white point, x = %.5f, y = %.5f", white_label_.c_str(),
                point.x, point.y);
  white_legend_ = legend;
  const SpectralGrid grid = observer.grid();
  spectrum_ends_[0] = std::to_string(grid.first_nm);
  spectrum_ends_[1] = std::to_string(grid.last_nm);
  facts_.name = name_;
  facts_.table_name = table_name_;
  facts_.results_file_name = results_file_name_;
  facts_.shortest_typed_nm = static_cast<float>(grid.first_nm);
  facts_.spectrum_first_nm = spectrum_ends_[0];
  facts_.spectrum_last_nm = spectrum_ends_[1];
  facts_.locus_source = "the functions' 1-nm points";
  facts_.diagram = observer.diagram;
  facts_.observer = observer.field;
  facts_.white_label = white_label_;
  facts_.white_legend = white_legend_;
  facts_.white_phrase = white_phrase_;
  facts_.note_name = name_;
}

// On the chain's straight pieces, but not at an even pace along them: the functions,
// not their chromaticities, are linear between the samples.
std::optional<colour::Chromaticity> CieBasis::spectral_chromaticity(double wavelength) const {
  if (!(wavelength >= observer_.samples.first_nm)) return std::nullopt;
  const colour::ExtendedTristimulus c = locus_.spectral_colour(wavelength);
  const extended S = c.X + c.Y + c.Z;
  return colour::Chromaticity{static_cast<double>(c.X / S), static_cast<double>(c.Y / S)};
}

std::optional<float> CieBasis::compensative(float typed_nm) const {
  const auto found = locus_.compensative(typed_nm);
  if (!found) return std::nullopt;
  return colour::truncated_to_thousandths(stored_single(*found));
}

colour::Basis::PigmentPair CieBasis::pigments_of(const colour::ExtendedTristimulus& reflected) const {
  const colour::ExtendedTristimulus& white = solid_.white();
  return {{stored_single(reflected.X), stored_single(reflected.Y), stored_single(reflected.Z)},
          {stored_single(white.X - reflected.X), stored_single(white.Y - reflected.Y),
           stored_single(white.Z - reflected.Z)},
          {}};
}

colour::Basis::PigmentPair CieBasis::middle_pair(float l, float lc) const {
  const colour::ExtendedTristimulus at_l = solid_.up_to(l);
  const colour::ExtendedTristimulus at_lc = solid_.up_to(lc);
  return pigments_of({at_lc.X - at_l.X, at_lc.Y - at_l.Y, at_lc.Z - at_l.Z});
}

colour::Basis::PigmentPair CieBasis::end_pair(float typed_nm) const {
  return pigments_of(solid_.up_to(typed_nm));
}

colour::HueSides CieBasis::hue_sides(float xc, float yc) const {
  // The chromaticity minus the white point's, times the white's sum.
  const colour::ExtendedTristimulus& white = solid_.white();
  const extended Sw = white.X + white.Y + white.Z;
  const extended dx = extended{xc} * Sw - white.X;
  const extended dy = extended{yc} * Sw - white.Y;
  return {truncated(locus_.wavelength_towards(dx, dy)), truncated(locus_.wavelength_towards(-dx, -dy))};
}

}  // namespace optcolour::cie
