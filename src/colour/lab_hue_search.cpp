#include "colour/lab_hue_search.hpp"

#include <cmath>
#include <numbers>

#include "colour/hue_ray.hpp"

namespace optcolour::colour {

extended LabHueSearch::first_guess(extended lab_degrees) const {
  // At the grey every X/Xn, Y/Yn, Z/Zn is the same, so a* and b* grow with X/Xn and
  // −Z/Zn by the same factor: the change of X and Z that shows the hue, turned into the
  // x, y direction that hue_ray() turns into that change.
  const HueUnit unit = hue_unit(lab_degrees);
  const extended dX = white_.X * unit.c / 500;
  const extended dZ = -white_.Z * unit.s / 200;
  const ExtendedChromaticity w = chromaticity_of(white_);
  const extended degrees =
      std::atan2(-(dX + dZ), (dX - (dX + dZ) * w.x) / w.y) * (180 / std::numbers::pi_v<extended>);
  return degrees < 0 ? degrees + 360 : degrees;
}

LabRates lab_rates(const ExtendedTristimulus& colour, const Cielab& lab, const ExtendedTristimulus& white) {
  constexpr extended delta = extended{6} / 29;
  const extended fy = (lab.L + 16) / 116;
  const auto f_slope = [&](extended t, extended f) { return t > delta * delta * delta ? 1 / (3 * f * f) : 1 / (3 * delta * delta); };
  return {500 * f_slope(colour.X / white.X, fy + lab.a / 500) / white.X,
          -200 * f_slope(colour.Z / white.Z, fy - lab.b / 200) / white.Z};
}

extended xy_per_lab_turn(const LimitPoint& point, const Cielab& lab, const ExtendedTristimulus& white) {
  const ExtendedTristimulus& P = point.colour;
  const extended tX = -point.normal.Z;
  const extended tZ = point.normal.X;
  // x, y hue: the turn of the chromaticity about the white point.
  const extended S = P.X + P.Y + P.Z;
  const extended dS = tX + tZ;
  const extended dx = (tX * S - P.X * dS) / (S * S);
  const extended dy = -P.Y * dS / (S * S);
  const ExtendedChromaticity w = chromaticity_of(white);
  const extended ux = P.X / S - w.x;
  const extended uy = P.Y / S - w.y;
  const extended xy_turn = (ux * dy - uy * dx) / (ux * ux + uy * uy);
  // CIELAB hue: the turn of a*, b*, through the slopes of f.
  const LabRates rates = lab_rates(P, lab, white);
  const extended da = rates.a_per_X * tX;
  const extended db = rates.b_per_Z * tZ;
  const extended lab_turn = (lab.a * db - lab.b * da) / (lab.a * lab.a + lab.b * lab.b);
  return xy_turn / lab_turn;
}

}  // namespace optcolour::colour
