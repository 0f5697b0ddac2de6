/*
 * Converts tristimulus values to CIE 1976 L*a*b* and back in extended precision. cielab applies
 * the piecewise f to each channel's ratio to the white, luminance_of_lightness inverts the
 * lightness, and chroma and hue are read off a* and b*.
 */
#include "colour/cielab.hpp"

#include <cmath>
#include <numbers>

namespace optcolour::colour {
namespace {

constexpr extended delta = extended{6} / 29;

extended f(extended t) {
  // The cube root is used above δ³ (about 0.008856), and the straight line below it meets the cube
  // root there.
  if (t > delta * delta * delta) return std::cbrt(t);
  return t / (3 * delta * delta) + extended{4} / 29;
}

}  // namespace

extended luminance_of_lightness(extended lightness, extended white_Y) {
  constexpr extended delta = extended{6} / 29;
  const extended t = (lightness + 16) / 116;
  // This is the same split as f's, since f(δ³) = δ.
  if (t > delta) return white_Y * t * t * t;
  // 3·δ²·(t − 4/29) without the difference, which would cancel most digits near black.
  return white_Y * 27 * lightness / 24389;
}

Cielab cielab(const ExtendedTristimulus& colour, const ExtendedTristimulus& white) {
  const extended fx = f(colour.X / white.X);
  const extended fy = f(colour.Y / white.Y);
  const extended fz = f(colour.Z / white.Z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

extended chroma_of(const Cielab& lab) { return std::hypot(lab.a, lab.b); }

extended hue_angle_of(const Cielab& lab) {
  const extended degrees = std::atan2(lab.b, lab.a) * (180 / std::numbers::pi_v<extended>);
  // atan2 gives −180 to 180 degrees, so −90 becomes 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace optcolour::colour
