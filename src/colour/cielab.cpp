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

Cielab cielab(const ExtendedTristimulus& colour, const ExtendedTristimulus& white) {
  const extended fx = f(colour.X / white.X);
  const extended fy = f(colour.Y / white.Y);
  const extended fz = f(colour.Z / white.Z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace optcolour::colour
