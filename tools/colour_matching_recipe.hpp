#pragma once

#include <istream>
#include <optional>
#include <vector>

namespace optcolour::tools {

// The three colour-matching functions x̄, ȳ, z̄ sampled at evenly spaced wavelengths.
struct ColourMatchingSamples {
  std::vector<double> x_bar;
  std::vector<double> y_bar;
  std::vector<double> z_bar;
};

// The first block of a colour-matching-function file (".cmf"): three data lines of 95
// tab-separated values, x̄, ȳ, z̄ at 360, 365, …, 830 nm. Nothing when the file is not
// that shape or a value is not a number.
std::optional<ColourMatchingSamples> read_five_nm_samples(std::istream& cmf);

// Sprague's fifth-degree interpolation of (at least six) 5-nm samples to 1 nm: four new
// values between every two samples, the samples themselves kept exactly, two samples
// extrapolated at each end to give the first and last two intervals their six
// neighbours. Evaluated with extended intermediates, each value rounded once to double.
//   samples of a quartic at 360, 365, …, 460  ->  the quartic at 370, 371, …, 450
//   samples of a straight line                ->  the line at every nm
std::vector<double> sprague_to_one_nm(const std::vector<double>& five_nm);

ColourMatchingSamples one_nm_table(const ColourMatchingSamples& five_nm);

}  // namespace optcolour::tools
