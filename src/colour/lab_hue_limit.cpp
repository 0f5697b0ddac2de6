#include "colour/lab_hue_limit.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace optcolour::colour {
namespace {

// The x, y hues the section is sampled at to find where it folds: evenly, and closer
// (split in `split` parts, down to `depth` times) wherever h_ab turns backwards between
// two samples or either sample's slope does not foretell the turn between them within a
// quarter of it (or 0.05°): around a fold the slope runs to infinity and changes sign.
// The folds of the built-in bases span from a hundredth to some five degrees of x, y hue.
constexpr int section_samples = 240;
constexpr extended foretold = 0.25L;
constexpr extended foretold_degrees = 0.05L;
constexpr int split = 8;
constexpr int depth = 3;

}  // namespace

LabHueLocus::LabHueLocus(const ObjectColourSolid& solid, extended Y)
    : locus_(solid, Y), search_(solid.white()), two_transition_(solid, Y), white_(solid.white()) {
  const Sample first = sample_at(0);
  Sample from = first;
  for (int k = 1; k <= section_samples; ++k) {
    Sample to = first;
    to.xy_degrees = 360;
    if (k < section_samples) to = sample_at(LimitLocus::hue_of(k, section_samples));
    samples_.push_back(from);
    sample_between(from, to, depth);
    from = to;
  }
  unwrapped_.push_back(first.lab_degrees);
  for (std::size_t k = 1; k <= samples_.size(); ++k) {
    const extended next = k < samples_.size() ? samples_[k].lab_degrees : first.lab_degrees;
    unwrapped_.push_back(unwrapped_.back() + std::remainder(next - samples_[k - 1].lab_degrees, extended{360}));
  }
  // The highest h_ab up to each stretch's end, and the lowest from each stretch's start.
  for (std::size_t k = 0; k < samples_.size(); ++k) {
    const extended high = std::max(unwrapped_[k], unwrapped_[k + 1]);
    highest_up_to_.push_back(k == 0 ? high : std::max(highest_up_to_.back(), high));
  }
  lowest_from_.resize(samples_.size());
  for (std::size_t k = samples_.size(); k-- > 0;) {
    const extended low = std::min(unwrapped_[k], unwrapped_[k + 1]);
    lowest_from_[k] = k + 1 == samples_.size() ? low : std::min(lowest_from_[k + 1], low);
  }
}

LabHueLocus::Sample LabHueLocus::sample_at(extended xy_degrees) {
  const LimitPoint point = locus_.point_at(xy_degrees);
  const Cielab lab = cielab(point.colour, white_);
  return {xy_degrees, hue_angle_of(lab), xy_per_lab_turn(point, lab, white_), two_transition_.edge_of(point)};
}

void LabHueLocus::sample_between(const Sample& from, const Sample& to, int depth_left) {
  const extended turn = std::remainder(to.lab_degrees - from.lab_degrees, extended{360});
  const extended apart = to.xy_degrees - from.xy_degrees;
  const auto foretells = [&](extended slope) {
    return slope > 0 && std::abs(apart / slope - turn) <= foretold * turn + foretold_degrees;
  };
  if (depth_left == 0 || (turn > 0 && foretells(from.xy_per_lab) && foretells(to.xy_per_lab))) return;
  Sample before = from;
  for (int part = 1; part <= split; ++part) {
    const Sample after = part < split ? sample_at(from.xy_degrees + apart * part / split) : to;
    if (part > 1) samples_.push_back(before);
    sample_between(before, after, depth_left - 1);
    before = after;
  }
}

extended LabHueLocus::hermite_guess(std::size_t k, extended value) const {
  // The x, y hue as a cubic in h_ab through both ends with their slopes.
  const Sample& from = samples_[k];
  const extended from_slope = from.xy_per_lab;
  const extended to_slope = samples_[(k + 1) % samples_.size()].xy_per_lab;
  const extended turn = unwrapped_[k + 1] - unwrapped_[k];
  const extended apart = (k + 1 < samples_.size() ? samples_[k + 1].xy_degrees : 360) - from.xy_degrees;
  if (!(turn > 0 && from_slope > 0 && to_slope > 0)) return std::numeric_limits<extended>::quiet_NaN();
  const extended t = (value - unwrapped_[k]) / turn;
  const extended h10 = t * (1 - t) * (1 - t);
  const extended h01 = t * t * (3 - 2 * t);
  const extended h11 = t * t * (t - 1);
  return from.xy_degrees + h01 * apart + (h10 * from_slope + h11 * to_slope) * turn;
}

LabHuePoint LabHueLocus::point_at(extended lab_degrees) {
  const auto limit_at = [this](extended xy_degrees) { return locus_.point_at(xy_degrees); };
  std::optional<LabHuePoint> outermost;
  // The hue sought on the unwrapped scale, once around from the first sample's.
  const extended first = unwrapped_.front();
  extended sought = first + std::fmod(lab_degrees - first, extended{360});
  if (sought < first) sought += 360;
  for (const extended value : {sought - 360, sought, sought + 360}) {
    // Only the stretches from the first that reaches the value to the last that starts
    // below it may hold it.
    const auto begin = static_cast<std::size_t>(
        std::lower_bound(highest_up_to_.begin(), highest_up_to_.end(), value) - highest_up_to_.begin());
    const auto end = static_cast<std::size_t>(
        std::upper_bound(lowest_from_.begin(), lowest_from_.end(), value) - lowest_from_.begin());
    for (std::size_t k = begin; k < end; ++k) {
      const extended from = unwrapped_[k];
      const extended to = unwrapped_[k + 1];
      const bool rises = from <= value && value < to;
      const bool falls = from >= value && value > to;
      if (!rises && !falls) continue;
      const Sample& next = samples_[(k + 1) % samples_.size()];
      std::optional<LabHuePoint> solved;
      if (samples_[k].edge && next.edge) solved = two_transition_.between(*samples_[k].edge, *next.edge, lab_degrees);
      if (!solved) {
        const extended stretch_end = k + 1 < samples_.size() ? next.xy_degrees : 360;
        const LabHueSearch::Stretch stretch{samples_[k].xy_degrees, stretch_end, rises, hermite_guess(k, value)};
        solved = search_.find(limit_at, lab_degrees, &stretch);
      }
      LabHuePoint found = std::move(*solved);
      if (!outermost || chroma_of(found.lab) > chroma_of(outermost->lab)) outermost = std::move(found);
    }
  }
  if (!outermost) return search_.find(limit_at, lab_degrees);
  return std::move(*outermost);
}

std::vector<LabHuePoint> lab_hue_ring(const ObjectColourSolid& solid, extended Y, int count) {
  LabHueLocus locus(solid, Y);
  return points_around(locus, count);
}

}  // namespace optcolour::colour
