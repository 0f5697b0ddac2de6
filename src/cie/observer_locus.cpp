#include "cie/observer_locus.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace optcolour::cie {

namespace {

// Within this of its largest x the locus no longer moves: the CIE's tables give six
// digits.
constexpr extended still = 1e-6L;

// The chain's end is looked for beyond this wavelength, at the red end.
constexpr int red_end_from_nm = 600;

// A direction this close to an end of the chain, in radians, is that end: the
// direction of 360 nm itself, computed from another white point's rounding, may come
// out a hair before the chain's start, a whole turn round.
constexpr double end_rounding = 1e-12;

extended x_of(const ColourMatching& m) { return m.x_bar / (extended{m.x_bar} + m.y_bar + m.z_bar); }

// Where a colour lies as seen from the white point W: (X·Sw − Xw·S, Y·Sw − Yw·S), which
// is its chromaticity minus the white's, times S·Sw. For the equal-energy white
// (1, 1, 1) that is (3·X − S, 3·Y − S), exact.
using FromWhite = ObserverLocus::FromWhite;
FromWhite from_white(const colour::ExtendedTristimulus& colour,
                     const colour::ExtendedTristimulus& white) {
  const extended S = colour.X + colour.Y + colour.Z;
  const extended Sw = white.X + white.Y + white.Z;
  return {colour.X * Sw - white.X * S, colour.Y * Sw - white.Y * S};
}

// The turn from one direction to the next, clockwise as the locus runs, in [0, 2π).
// Both angles lie in [−π, π], so their difference is less than a whole turn either
// way, and one whole turn added or taken away brings it into range: the value
// std::remainder gave (its result is exact, and so is each sum here that differs from
// it; only a zero turn may now be +0 where it was −0), without a library call in every
// look-up.
double clockwise_turn(double from_angle, double to_angle) {
  constexpr double whole_turn = 2 * std::numbers::pi;
  const double turn = from_angle - to_angle;
  if (turn < 0) return turn + whole_turn;
  return turn < whole_turn ? turn : turn - whole_turn;
}

double angle_of(const FromWhite& direction) {
  return std::atan2(static_cast<double>(direction.dy), static_cast<double>(direction.dx));
}

// Which side of the direction a colour lies on, from where it lies as seen from the
// white point; zero on the line through the white point along it. Linear in the
// colour, so it is linear along a straight piece.
extended side_of(const FromWhite& w, extended dx, extended dy) { return w.dx * dy - w.dy * dx; }

}  // namespace

ObserverLocus::ObserverLocus(const ObserverSamples& observer, const colour::ExtendedTristimulus& white)
    : observer_(observer.values),
      white_(white),
      first_nm_(observer.first_nm),
      own_colour_last_nm_(observer.first_nm + static_cast<int>(observer.values.size()) - 1) {
  extended largest_x = 0;
  for (const ColourMatching& m : observer_) largest_x = std::max(largest_x, x_of(m));
  std::size_t last = static_cast<std::size_t>(std::max(0, red_end_from_nm - first_nm_));
  while (last + 1 < observer_.size() && x_of(observer_[last]) < largest_x - still) ++last;
  bool still_to_the_end = true;
  for (std::size_t i = last; i < observer_.size(); ++i) {
    still_to_the_end = still_to_the_end && x_of(observer_[i]) >= largest_x - still;
  }
  if (still_to_the_end) own_colour_last_nm_ = first_nm_ + static_cast<int>(last);

  for (std::size_t i = 0; i <= last; ++i) seen_.push_back(from_white(sample(i), white));
  start_angle_ = angle_of(seen_.front());
  for (const FromWhite& seen : seen_) turn_.push_back(clockwise_turn(start_angle_, angle_of(seen)));
}

colour::ExtendedTristimulus ObserverLocus::sample(std::size_t i) const {
  const ColourMatching& row = observer_[i];
  return {row.x_bar, row.y_bar, row.z_bar};
}

colour::ExtendedTristimulus ObserverLocus::spectral_colour(extended wavelength) const {
  const extended offset = std::min<extended>(wavelength, own_colour_last_nm_) - first_nm_;
  const std::size_t i = whole_part(offset);
  const extended u = offset - static_cast<extended>(i);
  const colour::ExtendedTristimulus a = sample(i);
  if (u == 0) return a;
  const colour::ExtendedTristimulus b = sample(i + 1);
  return {a.X + u * (b.X - a.X), a.Y + u * (b.Y - a.Y), a.Z + u * (b.Z - a.Z)};
}

std::optional<extended> ObserverLocus::wavelength_towards(extended dx, extended dy) const {
  if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0)) return std::nullopt;
  double turn = clockwise_turn(start_angle_, angle_of({dx, dy}));
  if (turn > 2 * std::numbers::pi - end_rounding) turn = 0;
  if (turn > turn_.back() + end_rounding) return std::nullopt;

  // The straight piece whose turns hold the direction's: the angles only choose it, the
  // point on it is solved exactly. A direction within rounding of a sample may choose
  // the neighbouring piece, whose solution then lies just outside it.
  const std::size_t last_piece = turn_.size() - 2;
  const auto after = std::upper_bound(turn_.begin(), turn_.end(), turn);
  std::size_t piece = std::min(static_cast<std::size_t>(after - turn_.begin()) - 1, last_piece);
  const auto position_on = [&](std::size_t i) {
    const extended side_a = side_of(seen_[i], dx, dy);
    const extended side_b = side_of(seen_[i + 1], dx, dy);
    return side_a / (side_a - side_b);
  };
  extended u = position_on(piece);
  if (u < 0 && piece > 0) {
    u = position_on(--piece);
  } else if (u > 1 && piece < last_piece) {
    u = position_on(++piece);
  }
  return first_nm_ + static_cast<extended>(piece) + std::clamp<extended>(u, 0, 1);
}

std::optional<extended> ObserverLocus::compensative(extended wavelength) const {
  const FromWhite own = from_white(spectral_colour(wavelength), white_);
  return wavelength_towards(-own.dx, -own.dy);
}

}  // namespace optcolour::cie
