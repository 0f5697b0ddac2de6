#include "cie/illuminant_choice.hpp"

#include <cerrno>
#include <charconv>
#include <optional>

#include "cie/built_in_illuminants.hpp"
#include "cie/daylight.hpp"
#include "cie/illuminant_file.hpp"
#include "cie/illuminant_tables.hpp"
#include "cie/planckian.hpp"
#include "cie/spectrum_points.hpp"
#include "numbers/shortest_text.hpp"
#include "output/refusal.hpp"

namespace optcolour::cie {
namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "D5000K" -> 5000 and "d6503.6k" -> 6503.6 for the letter 'D'; nothing for anything
// else. The temperature is digits with at most one decimal point between digits.
std::optional<double> kelvin_of(std::string_view name, char letter) {
  if (name.size() < 3 || upper(name.front()) != letter || upper(name.back()) != 'K') return std::nullopt;
  const std::string_view digits = name.substr(1, name.size() - 2);
  if (!is_digit(digits.front()) || !is_digit(digits.back())) return std::nullopt;
  if (digits.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  double kelvin = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), kelvin, std::chars_format::fixed);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return kelvin;
}

// A temperature's name as the basis shows it: its letters upper-case, its digits as typed.
std::string temperature_name(std::string_view typed) {
  std::string name(typed);
  name.front() = upper(name.front());
  name.back() = upper(name.back());
  return name;
}

// The built-in illuminants as a refusal lists them, in the order of the list, runs of
// numbered names shortened.
constexpr std::string_view built_in_names =
    "E, A, D65, C, D50, D55, D75, B, ID65, ID50, F1 ... F12 (or FL1 ... FL12), FL3.1 ... FL3.15, HP1 ... HP5, "
    "LED-B1 ... LED-B5, LED-BH1, LED-RGB1, LED-V1, LED-V2, D93";

std::variant<Illuminant, std::string> from_file(const std::string& path, const IlluminantFileReading& reading) {
  if (const auto* problem = std::get_if<IlluminantFileProblem>(&reading)) {
    if (problem->error != 0) return output::quoted(path) + ": " + problem->message;
    // Appended, not concatenated: GCC 12 takes ":" + number for an overlapping copy and
    // warns (-Wrestrict) where there is none.
    std::string where;
    if (problem->line > 0) where.append(":").append(std::to_string(problem->line));
    return output::shown(path) + where + ": " + problem->message;
  }
  const std::size_t slash = path.rfind('/');
  const SampledSpectrum& spectrum = std::get<SampledSpectrum>(reading);
  Illuminant illuminant{"file " + output::shown(path.substr(slash == std::string::npos ? 0 : slash + 1)), spectrum.samples, {}};
  for (const std::string& note : spectrum.notes) illuminant.notes.push_back(output::shown(path) + ": " + note);
  return illuminant;
}

}  // namespace

std::variant<Illuminant, std::string> chosen_illuminant(std::string_view name_or_file, const SpectralGrid& grid,
                                                       Interpolation interpolation) {
  if (auto built_in = built_in_illuminant(name_or_file, grid)) return std::move(*built_in);
  if (const auto kelvin = kelvin_of(name_or_file, 'D')) {
    if (*kelvin < daylight_coolest_kelvin || *kelvin > daylight_warmest_kelvin) {
      return "daylight " + output::quoted(name_or_file) + " outside 4000-25000 K";
    }
    return Illuminant{temperature_name(name_or_file), daylight_spectrum(*kelvin, daylight_components, grid), {}};
  }
  if (const auto kelvin = kelvin_of(name_or_file, 'P')) {
    if (*kelvin < planckian_coolest_kelvin || *kelvin > planckian_warmest_kelvin) {
      return "Planckian radiator " + output::quoted(name_or_file) + " outside 1000-25000 K";
    }
    return Illuminant{temperature_name(name_or_file), planckian_spectrum(*kelvin, grid), {}};
  }
  const std::string path(name_or_file);
  // Opened once: a file that is there when looked for is the file read.
  const IlluminantFileReading reading = read_illuminant_path(path, grid, interpolation);
  const auto* problem = std::get_if<IlluminantFileProblem>(&reading);
  // A name without a slash or a file's extension that names no file is taken for a
  // mistyped illuminant's name; "FL3.16" has a dot but no letters after it.
  const std::size_t dot = path.rfind('.');
  const bool extension = dot != std::string::npos &&
                         path.find_first_not_of("0123456789", dot + 1) != std::string::npos;
  if (problem != nullptr && problem->error == ENOENT && path.find('/') == std::string::npos && !extension) {
    return "unknown illuminant " + output::quoted(name_or_file) + ": " + std::string(built_in_names) +
           ", a daylight such as D5000K (4000-25000 K), a Planckian radiator such as P2856K "
           "(1000-25000 K), or a file";
  }
  return from_file(path, reading);
}

bool names_a_file(std::string_view name_or_file) {
  return !built_in_illuminant(name_or_file, observer_of("1931").grid()) && !kelvin_of(name_or_file, 'D') &&
         !kelvin_of(name_or_file, 'P');
}

std::variant<Illuminant, std::string> given_illuminant(std::span<const double> wavelengths,
                                                       std::span<const double> values, const SpectralGrid& grid,
                                                       Interpolation interpolation) {
  if (wavelengths.size() != values.size()) {
    return "the wavelengths and the values differ in number: " + std::to_string(wavelengths.size()) + " and " +
           std::to_string(values.size());
  }
  std::vector<SpectrumPoint> points;
  for (std::size_t i = 0; i < wavelengths.size(); ++i) {
    const SpectrumPoint point{wavelengths[i], values[i]};
    if (const auto problem = point_problem(point, points.empty() ? nullptr : &points.back())) {
      return "point " + std::to_string(i) + " (" + numbers::shortest_text(point.nm) + " nm, " + numbers::shortest_text(point.value) +
             "): " + std::string(*problem);
    }
    points.push_back(point);
  }
  auto spectrum = sampled_spectrum(points, grid, interpolation);
  if (auto* problem = std::get_if<std::string>(&spectrum)) return std::move(*problem);
  SampledSpectrum& sampled = std::get<SampledSpectrum>(spectrum);
  return Illuminant{"spectrum", std::move(sampled.samples), std::move(sampled.notes)};
}

}  // namespace optcolour::cie
