#pragma once

#include <optional>

#include "classic/data_stream.hpp"

namespace optcolour::classic {

// From 700 nm on the calculation takes every wavelength's colour to be the locus's
// end point, x = 0.7347, z = 0.
inline constexpr float locus_end_nm = 700.0f;
inline constexpr double locus_end_x = 0.7347;

// A chromaticity x, y, z (x + y + z = 1) in double precision.
struct ChromaticityPoint {
  double x;
  double y;
  double z;
};

// Spectral-locus x and z of a wavelength from the locus-x and locus-z tables;
// nothing for a wavelength no row of the tables holds (below 380 nm, above 700 nm,
// and strictly between 495 and 565 nm, where the pieces are not stored).
struct LocusPoint {
  double x;
  double z;
};
std::optional<LocusPoint> locus_chromaticity(const DataStream& stream, float wavelength);

// The point mirrored through the equal-energy white point x = y = 1/3.
ChromaticityPoint reflected_point(double x, double y);

// The hue parameter: 30 units per turn round the white point; the spectral colours
// lie from 3.65299990773201 (700 nm) to 22.7167512690355 (380 nm).
double hue_parameter(double x, double y, double z);

}  // namespace optcolour::classic
