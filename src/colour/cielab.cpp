#include "colour/cielab.hpp"

#include <cmath>
#include <numbers>

namespace optcolour::colour {
namespace {

constexpr extended delta = extended{6} / 29;

extended f(extended t) {
  if (t > delta * delta * delta) return std::cbrt(t);
  return t / (3 * delta * delta) + extended{4} / 29;
}

}  // namespace

Cielab cielab(const ExtendedTristimulus& colour, const ExtendedTristimulus& white) {
  const extended fx = f(colour.X / white.X);
  const extended fy = f(colour.Y / white.Y);
  const extended fz = f(colour.Z / white.Z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

extended luminance_factor_of_lightness(extended L) {
  const extended t = (L + 16) / 116;
  return 100 * (t > delta ? t * t * t : 3 * delta * delta * (t - extended{4} / 29));
}

extended chroma_of(const Cielab& lab) { return std::hypot(lab.a, lab.b); }

extended hue_angle_of(const Cielab& lab) {
  const extended degrees = std::atan2(lab.b, lab.a) * (180 / std::numbers::pi_v<extended>);
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace optcolour::colour
