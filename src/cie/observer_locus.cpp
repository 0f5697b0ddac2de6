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

// A stand-in for the angle of a direction that grows with it anticlockwise from the
// positive x axis, 1 a quarter turn: (1, 0) -> 0, (0, 1) -> 1, (-1, 0) -> 2,
// (0, -1) -> 3, up to 4. It only proposes a piece, which is then checked, so its
// rounding does not matter.
double pseudo_angle(double dx, double dy) {
  const double along = dy / (std::fabs(dx) + std::fabs(dy));
  if (dx >= 0) return dy >= 0 ? along : 4 + along;
  return 2 - along;
}

// The clockwise turn between two such stand-ins, in [0, 4].
double clockwise_pseudo_turn(double from, double to) {
  const double turn = from - to;
  return turn < 0 ? turn + 4 : turn;
}

// The stand-in's steps a quarter turn: a few samples a step where the chain is finest.
constexpr std::size_t steps_a_quarter_turn = 1024;

// A direction whose angle from a sample's has a sine beyond this lies on its side of
// the sample by far more than the arc tangents can err (some 1e-14 radians, and the
// 1e-12 taken as an end of the chain): they put it on the same side.
constexpr double clear_sine = 1e-9;

// Pieces wider than this, in radians, are left to the angles; no piece of a chain is
// nearly as wide.
constexpr double widest_quick_piece = 1;

// Seen from a white point inside the locus, the purple line takes less than half a
// turn; the quick look tells its side by the two half-planes only this far under it, in
// radians.
constexpr double clear_of_half_turn = 1e-3;

// Lengths squared within these keep every product of the quick look in range.
constexpr double shortest_quick_squared = 1e-250;
constexpr double longest_quick_squared = 1e250;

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

  // Where the turns do not rise the angles' search has no one answer to stand in for,
  // and where the purple line's turn is not clearly under half a turn the white point
  // lies on it or beyond: every direction is left to the angles.
  const double purple_turn = 2 * std::numbers::pi - turn_.back();
  if (seen_.size() < 2 || !std::is_sorted(turn_.begin(), turn_.end()) ||
      !(purple_turn < std::numbers::pi - clear_of_half_turn)) {
    return;
  }
  for (const FromWhite& seen : seen_) {
    const double dx = static_cast<double>(seen.dx);
    const double dy = static_cast<double>(seen.dy);
    seen_in_double_.push_back({dx, dy, dx * dx + dy * dy});
  }
  start_pseudo_angle_ = pseudo_angle(seen_in_double_.front().dx, seen_in_double_.front().dy);
  for (const SeenInDouble& seen : seen_in_double_) {
    pseudo_turn_.push_back(clockwise_pseudo_turn(start_pseudo_angle_, pseudo_angle(seen.dx, seen.dy)));
  }
  std::size_t before = 0;
  for (std::size_t step = 0; step < 4 * steps_a_quarter_turn; ++step) {
    const double start = static_cast<double>(step) / steps_a_quarter_turn;
    while (before + 1 < pseudo_turn_.size() && pseudo_turn_[before + 1] <= start) ++before;
    sample_before_step_.push_back(static_cast<std::uint32_t>(before));
  }
}

ObserverLocus::QuickLook ObserverLocus::quick_look(extended dx, extended dy) const {
  constexpr QuickLook undecided{Meets::undecided, 0};
  if (sample_before_step_.empty()) return undecided;
  const double x = static_cast<double>(dx);
  const double y = static_cast<double>(dy);
  const double length_squared = x * x + y * y;
  if (!(length_squared > shortest_quick_squared && length_squared < longest_quick_squared)) return undecided;
  // Which side of a sample's direction the direction lies on, clearly: 1 anticlockwise,
  // -1 clockwise, 0 too near to tell.
  const auto side = [&](const SeenInDouble& w) {
    const double across = w.dx * y - w.dy * x;
    if (!(across * across > clear_sine * clear_sine * w.length_squared * length_squared)) return 0;
    return across > 0 ? 1 : -1;
  };

  // The last sample whose stand-in turn is at most the direction's, searched between
  // those of its step and of the next.
  const double turn = clockwise_pseudo_turn(start_pseudo_angle_, pseudo_angle(x, y));
  if (!(turn < 4)) return undecided;
  const std::size_t step = static_cast<std::size_t>(turn * steps_a_quarter_turn);
  const auto from = pseudo_turn_.begin() + sample_before_step_[step] + 1;
  const auto to = step + 1 < sample_before_step_.size() ? pseudo_turn_.begin() + sample_before_step_[step + 1] + 1
                                                         : pseudo_turn_.end();
  const std::size_t sample = static_cast<std::size_t>(std::upper_bound(from, to, turn) - pseudo_turn_.begin()) - 1;

  // Inside a piece: clockwise of its first sample and anticlockwise of its second, which
  // lie less than half a turn apart.
  if (sample + 1 < seen_in_double_.size()) {
    const bool inside = turn_[sample + 1] - turn_[sample] < widest_quick_piece &&
                        side(seen_in_double_[sample]) == -1 && side(seen_in_double_[sample + 1]) == 1;
    return inside ? QuickLook{Meets::piece, sample} : undecided;
  }
  // Past the chain's last sample, within the purple line's turn: clockwise of the last
  // sample and anticlockwise of the first.
  const bool purple = side(seen_in_double_.back()) == -1 && side(seen_in_double_.front()) == 1;
  return purple ? QuickLook{Meets::purple_line, 0} : undecided;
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
  const auto position_on = [&](std::size_t i) {
    const extended side_a = side_of(seen_[i], dx, dy);
    const extended side_b = side_of(seen_[i + 1], dx, dy);
    return side_a / (side_a - side_b);
  };
  // Clearly inside a piece, the position on it lies in [0, 1]: the angles' search would
  // neither move to a neighbour nor clamp it.
  const QuickLook look = quick_look(dx, dy);
  if (look.meets == Meets::purple_line) return std::nullopt;
  if (look.meets == Meets::piece) return first_nm_ + static_cast<extended>(look.piece) + position_on(look.piece);

  double turn = clockwise_turn(start_angle_, angle_of({dx, dy}));
  if (turn > 2 * std::numbers::pi - end_rounding) turn = 0;
  if (turn > turn_.back() + end_rounding) return std::nullopt;

  // The straight piece whose turns hold the direction's: the angles only choose it, the
  // point on it is solved exactly. A direction within rounding of a sample may choose
  // the neighbouring piece, whose solution then lies just outside it.
  const std::size_t last_piece = turn_.size() - 2;
  const auto after = std::upper_bound(turn_.begin(), turn_.end(), turn);
  std::size_t piece = std::min(static_cast<std::size_t>(after - turn_.begin()) - 1, last_piece);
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
