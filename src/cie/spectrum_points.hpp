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
// nothing: a number that is not finite, a wavelength that does not increase.
//   {500, 2} after {500, 1} -> "the wavelengths must increase"
std::optional<std::string_view> point_problem(const SpectrumPoint& point, const SpectrumPoint* previous);

// How a spectrum is filled in between its points. Sprague's quintic (as CIE 167 gives
// it, with its four extra points beyond the ends) follows a smooth lamp far closer than
// straight lines do where the points are 5 nm or more apart; `automatic` takes it for
// points at one step of 5 nm or more and straight lines otherwise.
enum class Interpolation { automatic, linear, sprague };

// The spectrum of points that each passed point_problem(), sampled at every wavelength of
// the grid, with what the program says about it on standard error: a negative value is
// noise around zero and counts as 0 (one note counts them); between the points the
// interpolation fills in (never below 0); outside them the end values are kept, as CIE 15
// extends its tables (one note names the ends where the points stop short of 380–780 nm).
// Or what is wrong with the points as a whole: none, less than 400–700 nm covered,
// Sprague asked for where the steps differ or fewer than six points, or no light on the
// grid.
//   {380, 1}, {580, 3}, {780, 1} on 360–830 nm -> 1 at 360 nm, 2 at 480 nm, 3 at 580 nm
//   {400, 1}, {700, 1} -> 1 everywhere; note "covers 400-700 nm only: the value at 400 nm is kept from
//   360 nm, and the value at 700 nm is kept up to 830 nm"
struct SampledSpectrum {
  std::vector<double> samples;
  std::vector<std::string> notes;
};
std::variant<SampledSpectrum, std::string> sampled_spectrum(std::span<const SpectrumPoint> points,
                                                            const SpectralGrid& grid,
                                                            Interpolation interpolation = Interpolation::automatic);

}  // namespace optcolour::cie
