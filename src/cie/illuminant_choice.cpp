#include "cie/illuminant_choice.hpp"

#include <cerrno>
#include <charconv>
#include <optional>

#include "cie/daylight.hpp"
#include "cie/illuminant_file.hpp"
#include "cie/illuminant_tables.hpp"
#include "cie/shown_text.hpp"
#include "cie/spectrum_points.hpp"

namespace optcolour::cie {
namespace {

// "D5000K" -> 5000; nothing for anything else.
std::optional<double> daylight_kelvin(std::string_view name) {
  if (name.size() < 3 || name.front() != 'D' || name.back() != 'K') return std::nullopt;
  const std::string_view digits = name.substr(1, name.size() - 2);
  unsigned kelvin = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), kelvin);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return kelvin;
}

// The shortest text that reads back to the number: 500, 0.1, nan.
std::string shortest_text(double number) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}

// A name or a path is shown this long at most.
constexpr std::size_t longest_quoted = 60;

std::variant<Illuminant, std::string> from_file(const std::string& path, const IlluminantFileReading& reading) {
  if (const auto* problem = std::get_if<IlluminantFileProblem>(&reading)) {
    if (problem->error != 0) return quoted(path, longest_quoted) + ": " + problem->message;
    // Appended, not concatenated: GCC 12 takes ":" + number for an overlapping copy and
    // warns (-Wrestrict) where there is none.
    std::string where;
    if (problem->line > 0) where.append(":").append(std::to_string(problem->line));
    return shown(path) + where + ": " + problem->message;
  }
  const std::size_t slash = path.rfind('/');
  return Illuminant{"file " + shown(path.substr(slash == std::string::npos ? 0 : slash + 1)),
                    std::get<SpectrumTable>(reading)};
}

}  // namespace

std::variant<Illuminant, std::string> chosen_illuminant(std::string_view name_or_file) {
  for (const TabulatedIlluminant& tabulated : tabulated_illuminants()) {
    if (tabulated.name == name_or_file) return Illuminant{std::string(tabulated.name), tabulated.values};
  }
  if (const auto kelvin = daylight_kelvin(name_or_file)) {
    if (*kelvin < daylight_coolest_kelvin || *kelvin > daylight_warmest_kelvin) {
      return "daylight " + quoted(name_or_file, longest_quoted) + " outside 4000-25000 K";
    }
    const DaylightBasis components{daylight_components.S0, daylight_components.S1, daylight_components.S2};
    return Illuminant{std::string(name_or_file), daylight_spectrum(*kelvin, components)};
  }
  const std::string path(name_or_file);
  // Opened once: a file that is there when looked for is the file read.
  const IlluminantFileReading reading = read_illuminant_path(path);
  const auto* problem = std::get_if<IlluminantFileProblem>(&reading);
  if (problem != nullptr && problem->error == ENOENT && path.find('/') == std::string::npos &&
      path.find('.') == std::string::npos) {
    return "unknown illuminant " + quoted(name_or_file, longest_quoted) +
           ": E, A, B, C, D50, D55, D65, D93, F1 ... F12, a daylight such as D5000K "
           "(4000-25000 K), or a file";
  }
  return from_file(path, reading);
}

std::variant<Illuminant, std::string> given_illuminant(std::span<const double> wavelengths,
                                                       std::span<const double> values) {
  if (wavelengths.size() != values.size()) {
    return "the wavelengths and the values differ in number: " + std::to_string(wavelengths.size()) + " and " +
           std::to_string(values.size());
  }
  std::vector<SpectrumPoint> points;
  for (std::size_t i = 0; i < wavelengths.size(); ++i) {
    const SpectrumPoint point{wavelengths[i], values[i]};
    if (const auto problem = point_problem(point, points.empty() ? nullptr : &points.back())) {
      return "point " + std::to_string(i) + " (" + shortest_text(point.nm) + " nm, " + shortest_text(point.value) +
             "): " + std::string(*problem);
    }
    points.push_back(point);
  }
  auto spectrum = sampled_spectrum(points);
  if (auto* problem = std::get_if<std::string>(&spectrum)) return std::move(*problem);
  return Illuminant{"spectrum", std::get<0>(spectrum)};
}

std::vector<BuiltInIlluminant> built_in_illuminants() {
  std::vector<BuiltInIlluminant> list;
  for (const TabulatedIlluminant& tabulated : tabulated_illuminants()) {
    list.push_back({tabulated.name, tabulated.source_first_nm, tabulated.source_last_nm});
  }
  return list;
}

}  // namespace optcolour::cie
