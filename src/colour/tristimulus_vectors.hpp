#pragma once

#include "colour/extended_tristimulus.hpp"

namespace optcolour::colour {

// Tristimulus values as vectors of colour space, for the geometry of the object-colour
// solid: a normal n is a vector too, and n·w its linear function of the colour.
//   dot({1, 2, 3}, {4, 5, 6}) -> 32      cross({1, 0, 0}, {0, 1, 0}) -> {0, 0, 1}
inline ExtendedTristimulus operator+(const ExtendedTristimulus& a, const ExtendedTristimulus& b) {
  return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
inline ExtendedTristimulus operator-(const ExtendedTristimulus& a, const ExtendedTristimulus& b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
inline ExtendedTristimulus operator*(extended s, const ExtendedTristimulus& a) {
  return {s * a.X, s * a.Y, s * a.Z};
}
inline extended dot(const ExtendedTristimulus& a, const ExtendedTristimulus& b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
inline ExtendedTristimulus cross(const ExtendedTristimulus& a, const ExtendedTristimulus& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

}  // namespace optcolour::colour
