/*
 * Turns a pigment's tristimulus values into an 8-bit sRGB triple. The values are first scaled down
 * by 100, then carried from the basis white to D65 by the Bradford transform. They are then mapped
 * to linear sRGB, and each channel is clipped and gamma encoded on its own.
 */
#include "colour/srgb_colour.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace optcolour::colour {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

Vector times(const Matrix& m, const Vector& v) {
  Vector result{};
  for (int row = 0; row < 3; ++row) {
    result[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
  }
  return result;
}

// The Bradford cone response and its inverse, as published.
constexpr Matrix bradford{{{0.8951, 0.2664, -0.1614},
                           {-0.7502, 1.7135, 0.0367},
                           {0.0389, -0.0685, 1.0296}}};
constexpr Matrix bradford_inverse{{{0.9869929, -0.1470543, 0.1599627},
                                   {0.4323053, 0.5183603, 0.0492912},
                                   {-0.0085287, 0.0400428, 0.9684867}}};

// XYZ (D65 white at Y = 1) to linear sRGB, IEC 61966-2-1.
constexpr Matrix xyz_to_linear_srgb{{{3.2406, -1.5372, -0.4986},
                                     {-0.9689, 1.8758, 0.0415},
                                     {0.0557, -0.2040, 1.0570}}};

constexpr Vector d65_white{0.95047, 1.0, 1.08883};

// A von Kries scaling in Bradford cone space. Each cone response is multiplied by the ratio of
// D65's response to the source white's, so the source white itself lands exactly on d65_white.
Vector adapted_to_d65(const Vector& xyz, const Vector& white) {
  const Vector source = times(bradford, white);
  const Vector target = times(bradford, d65_white);
  Vector cone = times(bradford, xyz);
  for (int i = 0; i < 3; ++i) cone[i] *= target[i] / source[i];
  return times(bradford_inverse, cone);
}

// Clipping comes before encoding, so out-of-gamut light saturates at 0 or 255. For example, 0.2 is
// above the linear toe, giving 1.055·0.2^(1/2.4) − 0.055 ≈ 0.4845, times 255 ≈ 123.55, which
// rounds to 124.
int encoded_8_bit(double linear) {
  const double clipped = std::clamp(linear, 0.0, 1.0);
  const double encoded = clipped <= 0.0031308 ? 12.92 * clipped
                                              : 1.055 * std::pow(clipped, 1.0 / 2.4) - 0.055;
  return static_cast<int>(std::lround(encoded * 255.0));
}

}  // namespace

Srgb8 srgb_colour(const Tristimulus& pigment, const ExtendedTristimulus& white) {
  // Dividing by 100 turns a pigment of 100·W into W itself, which the adaptation then sends to the
  // D65 white at Y = 1.
  const Vector xyz{pigment.X / 100.0, pigment.Y / 100.0, pigment.Z / 100.0};
  const Vector source{static_cast<double>(white.X), static_cast<double>(white.Y),
                      static_cast<double>(white.Z)};
  const Vector linear = times(xyz_to_linear_srgb, adapted_to_d65(xyz, source));
  return {encoded_8_bit(linear[0]), encoded_8_bit(linear[1]), encoded_8_bit(linear[2])};
}

}  // namespace optcolour::colour
