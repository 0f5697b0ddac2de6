#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cie/observer_tables.hpp"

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
// end values outside them, sampled at 1 nm over 360–830 nm. Or what is wrong with the
// points as a whole: none, less than 380–780 nm covered, or no light in 360–830 nm.
//   {380, 1}, {580, 3}, {780, 1} -> 1 at 360 nm, 2 at 480 nm, 3 at 580 nm
std::variant<std::array<double, observer_sample_count>, std::string> sampled_spectrum(
    std::span<const SpectrumPoint> points);

}  // namespace optcolour::cie
