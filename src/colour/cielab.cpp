#include "colour/cielab.hpp"

#include <cmath>

namespace optcolour::colour {
namespace {

extended f(extended t) {
  constexpr extended delta = extended{6} / 29;
  if (t > delta * delta * delta) return std::cbrt(t);
  return t / (3 * delta * delta) + extended{4} / 29;
}

}  // namespace

extended luminance_of_lightness(extended lightness, extended white_Y) {
  constexpr extended delta = extended{6} / 29;
  const extended t = (lightness + 16) / 116;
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

}  // namespace optcolour::colour
