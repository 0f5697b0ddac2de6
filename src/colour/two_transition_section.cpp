#include "colour/two_transition_section.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "colour/hue_ray.hpp"
#include "colour/tristimulus_vectors.hpp"

namespace optcolour::colour {
namespace {

// The hue is measured by a quantity that grows with the hue angle and needs neither
// trigonometry nor a division by X + Y + Z: the "diamond angle" of the chromaticity's
// offset from the white point, 0 at 0°, 1 at 90°, 2 at 180°, 3 at 270°, 4 around.
constexpr extended full_turn = 4;
extended diamond(extended dx, extended dy) {
  if (dy >= 0) return dx >= 0 ? (dx + dy > 0 ? dy / (dx + dy) : 0) : 1 - dx / (dy - dx);
  return dx < 0 ? 2 - dy / (-dx - dy) : 3 + dx / (dx - dy);
}

// Neighbouring samples turn by at most this much (some 45°), so that a hue angle
// between them is met once and no turn is taken for its opposite.
constexpr extended largest_turn = 0.5L;
// Closer samples are not taken: the hue jumps there (the edge `to` crosses a gap where
// the illuminant has no power).
constexpr extended closest_samples_nm = 1e-6L;

extended wrapped(extended turn) {
  while (turn > full_turn / 2) turn -= full_turn;
  while (turn <= -full_turn / 2) turn += full_turn;
  return turn;
}

// How far a colour of the ray's luminance lies to the side of the ray's line; 0 on it.
extended off_ray(const HueRay& ray, const ExtendedTristimulus& colour) {
  const ExtendedTristimulus from_grey = colour - ray.grey;
  return from_grey.X * ray.direction.Z - from_grey.Z * ray.direction.X;
}

// The colour of the ray's hue between two colours of its luminance whose hues bracket it
// (no more than largest_turn apart): Newton's method on the edge, kept inside the bracket
// by bisection, to the last bit. Not rising_root(): the offset from the ray changes sign
// once in the bracket but need not be monotone there (in some 0.2 % of the brackets of the
// built-in bases it is not), and it ends where Newton's step has shrunk to the last bits,
// a point that the printed digits of every unrefined limit depend on.
TwoTransitionColour solved_between(const ObjectColourSolid& solid, extended Y, const HueRay& ray,
                                   TwoTransitionColour low, TwoTransitionColour high) {
  extended f_low = off_ray(ray, low.colour);
  const extended f_high = off_ray(ray, high.colour);
  if (f_low == 0) return low;
  if (f_high == 0) return high;
  extended from = low.from - f_low * (high.from - low.from) / (f_high - f_low);
  for (int step = 0; step < 200; ++step) {
    if (!(from > low.from && from < high.from)) from = low.from + (high.from - low.from) / 2;
    TwoTransitionColour here;
    ExtendedTristimulus motion;
    const bool moves = moving_two_transition_colour(solid, Y, from, here, motion);
    const extended f = off_ray(ray, here.colour);
    if (f == 0) return here;
    if ((f < 0) == (f_low < 0)) {
      low = here;
      f_low = f;
    } else {
      high = here;
    }
    extended next = low.from + (high.from - low.from) / 2;
    if (moves) {
      const extended slope = motion.X * ray.direction.Z - motion.Z * ray.direction.X;
      next = from - f / slope;
    }
    const extended last_bits = 4 * std::numeric_limits<extended>::epsilon() * from;
    if (std::abs(next - from) <= last_bits || high.from - low.from <= last_bits) return here;
    from = next;
  }
  return two_transition_colour(solid, Y, from);
}

}  // namespace

TwoTransitionSection::TwoTransitionSection(const ObjectColourSolid& solid, extended Y, int starts)
    : solid_(solid), Y_(Y), white_(chromaticity_of(solid.white())) {
  const extended first = solid.first_nm();
  const extended span = solid.last_nm() - first;
  std::vector<extended> angles;
  const auto add = [&](const TwoTransitionColour& colour) {
    samples_.push_back(colour);
    angles.push_back(hue_of(colour.colour));
  };
  // Between the last sample and the next, closer samples where the hue turns fast.
  const auto fill_towards = [&](const TwoTransitionColour& next, auto& self) -> void {
    const TwoTransitionColour& last = samples_.back();
    const extended turn = wrapped(hue_of(next.colour) - angles.back());
    if (std::abs(turn) > largest_turn && next.from - last.from > closest_samples_nm) {
      const TwoTransitionColour middle = two_transition_colour(solid, Y, last.from + (next.from - last.from) / 2);
      self(middle, self);
      add(middle);
      self(next, self);
    }
  };
  add(two_transition_colour(solid, Y, first));
  for (int j = 1; j <= starts; ++j) {
    const extended from = j == starts ? solid.last_nm() : first + span * j / starts;
    const TwoTransitionColour next = two_transition_colour(solid, Y, from);
    fill_towards(next, fill_towards);
    add(next);
  }
  turn_.push_back(angles.front());
  bool increasing = true;
  bool decreasing = true;
  for (std::size_t j = 1; j < angles.size(); ++j) {
    const extended turn = wrapped(angles[j] - angles[j - 1]);
    increasing = increasing && turn > 0;
    decreasing = decreasing && turn < 0;
    turn_.push_back(turn_.back() + turn);
  }
  monotone_ = increasing || decreasing;
}

extended TwoTransitionSection::hue_of(const ExtendedTristimulus& colour) const {
  const extended S = colour.X + colour.Y + colour.Z;
  return diamond(colour.X - white_.x * S, colour.Y - white_.y * S);
}

std::size_t TwoTransitionSection::bracket(extended hue) const {
  const std::size_t last = turn_.size() - 1;
  if (monotone_) {
    // The angle counted from the first sample's in the curve's own sense.
    const bool increasing = turn_.back() > turn_.front();
    const extended ahead = increasing ? hue - turn_.front() : turn_.front() - hue;
    const extended within = ahead - full_turn * std::floor(ahead / full_turn);
    const extended target = increasing ? turn_.front() + within : turn_.front() - within;
    const auto after = increasing ? std::upper_bound(turn_.begin(), turn_.end(), target)
                                  : std::upper_bound(turn_.begin(), turn_.end(), target, std::greater<>());
    const auto j = static_cast<std::size_t>(after - turn_.begin());
    return std::clamp<std::size_t>(j, 1, last) - 1;
  }
  for (std::size_t j = 0; j < last; ++j) {
    const extended low = std::min(turn_[j], turn_[j + 1]);
    const extended high = std::max(turn_[j], turn_[j + 1]);
    const extended above = hue - low;
    if (low + (above - full_turn * std::floor(above / full_turn)) <= high) return j;
  }
  return 0;
}

TwoTransitionColour TwoTransitionSection::at_hue(const HueRay& ray) const {
  const std::size_t j = bracket(hue_measure(ray));
  return solved_between(solid_, Y_, ray, samples_[j], samples_[j + 1]);
}

std::optional<TwoTransitionColour> TwoTransitionSection::at_hue_of(extended Y, const HueRay& ray) const {
  if (!monotone_) return std::nullopt;
  const extended target = hue_measure(ray);
  const std::size_t j = bracket(target);
  const TwoTransitionColour low = two_transition_colour(solid_, Y, samples_[j].from);
  const TwoTransitionColour high = two_transition_colour(solid_, Y, samples_[j + 1].from);
  // The bracket holds at Y where the hue turns from low's to high's by little, in the
  // section's own sense, and passes the target on the way.
  const extended turn = wrapped(hue_of(high.colour) - hue_of(low.colour));
  const extended to_target = wrapped(target - hue_of(low.colour));
  const bool increasing = turn_.back() > turn_.front();
  const bool holds = std::abs(turn) <= largest_turn && (increasing ? turn > 0 && to_target >= 0 && to_target <= turn
                                                                   : turn < 0 && to_target <= 0 && to_target >= turn);
  if (!holds) return std::nullopt;
  return solved_between(solid_, Y, ray, low, high);
}

extended TwoTransitionSection::hue_measure(const HueRay& ray) { return diamond(ray.unit.c, ray.unit.s); }

}  // namespace optcolour::colour
