#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cie/illuminant.hpp"
#include "cie/observer.hpp"
#include "cie/spectrum_points.hpp"

namespace optcolour::cie {

// The illuminant that --illuminant names, at every wavelength of the observer's grid: a
// built-in one (built_in_illuminants()), a daylight of a correlated colour temperature
// ("D5000K", 4000–25000 K), a Planckian radiator ("P2856K", 1000–25000 K), or a user's
// file, filled in between its points as `interpolation` says. Otherwise the one line that
// says what is wrong, without "optcolour: ":
//   "lamp.csv:12: a negative value: '500,-1'"
//   "unknown illuminant 'D66': E, A, D65, C, D50, …, or a file"
std::variant<Illuminant, std::string> chosen_illuminant(std::string_view name_or_file, const SpectralGrid& grid,
                                                       Interpolation interpolation = Interpolation::automatic);

// Whether chosen_illuminant reads the name as a file: it names no built-in illuminant,
// daylight or Planckian radiator.
//   "lamp.csv" -> true; "FL11", "D5000K", "P2856K" -> false
bool names_a_file(std::string_view name_or_file);

// An illuminant given as its points, wavelengths in nm and values, as the lines of a
// file give them and under the same rules, filled in as `interpolation` says; its name
// is "spectrum". Otherwise the one
// line that says what is wrong, naming the first bad point by its index:
//   {380, 780}, {1, 1} -> 1 at every wavelength
//   {380, 500, 780}, {1, -1, 1} -> "point 1 (500 nm, -1): a negative value"
std::variant<Illuminant, std::string> given_illuminant(std::span<const double> wavelengths,
                                                       std::span<const double> values, const SpectralGrid& grid,
                                                       Interpolation interpolation = Interpolation::automatic);

}  // namespace optcolour::cie
