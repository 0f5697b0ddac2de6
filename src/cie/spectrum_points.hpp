#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cie/observer.hpp"

namespace optcolour::cie {

// A point of a user's spectrum: a wavelength in nm and the illuminant's value there.
struct SpectrumPoint {
  double nm;
  double value;
};

// What is wrong with a point that follows `previous` (nothing for the first one), or
// nothing: a number that is not finite, a negative value, a wavelength that does not
// increase.
//   {500, -1} -> "a negative value"      {500, 2} after {500, 1} -> "the wavelengths must increase"
std::optional<std::string_view> point_problem(const SpectrumPoint& point, const SpectrumPoint* previous);

// The spectrum of points that each passed point_problem(): linear between them, their
// end values outside them, sampled at every wavelength of the grid. Or what is wrong with
// the points as a whole: none, less than 380–780 nm covered, or no light on the grid.
//   {380, 1}, {580, 3}, {780, 1} on 360–830 nm -> 1 at 360 nm, 2 at 480 nm, 3 at 580 nm
std::variant<std::vector<double>, std::string> sampled_spectrum(std::span<const SpectrumPoint> points,
                                                                const SpectralGrid& grid);

}  // namespace optcolour::cie
