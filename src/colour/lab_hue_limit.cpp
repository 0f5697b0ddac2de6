#include "colour/lab_hue_limit.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace optcolour::colour {
namespace {

// The x, y hues the section is sampled at to find where it folds: evenly, and where h_ab
// turns by more than `fast_turn` degrees (or backwards) between two samples, split in
// `split` parts, down to `depth` times. The folds of the built-in bases span from a
// hundredth to some five degrees of x, y hue, where h_ab turns fast.
constexpr int section_samples = 240;
constexpr extended fast_turn = 2;
constexpr int split = 8;
constexpr int depth = 3;

}  // namespace

LabHueLocus::LabHueLocus(const ObjectColourSolid& solid, extended Y)
    : locus_(solid, Y), search_(solid.white()), white_(solid.white()) {
  const auto sample_at = [this](extended xy_degrees) {
    return Sample{xy_degrees, hue_angle_of(cielab(locus_.point_at(xy_degrees).colour, white_))};
  };
  const Sample first = sample_at(0);
  Sample from = first;
  for (int k = 1; k <= section_samples; ++k) {
    const Sample to = k < section_samples ? sample_at(LimitLocus::hue_of(k, section_samples)) : Sample{360, first.lab_degrees};
    samples_.push_back(from);
    sample_between(from, to, depth);
    from = to;
  }
  unwrapped_.push_back(first.lab_degrees);
  for (std::size_t k = 1; k <= samples_.size(); ++k) {
    const extended next = k < samples_.size() ? samples_[k].lab_degrees : first.lab_degrees;
    unwrapped_.push_back(unwrapped_.back() + std::remainder(next - samples_[k - 1].lab_degrees, extended{360}));
    stretch_low_.push_back(stored_double(std::min(unwrapped_[k - 1], unwrapped_[k])) - 1e-9);
    stretch_high_.push_back(stored_double(std::max(unwrapped_[k - 1], unwrapped_[k])) + 1e-9);
  }
}

void LabHueLocus::sample_between(const Sample& from, const Sample& to, int depth_left) {
  const extended turn = std::remainder(to.lab_degrees - from.lab_degrees, extended{360});
  if (depth_left == 0 || (turn > 0 && turn < fast_turn)) return;
  Sample before = from;
  for (int part = 1; part <= split; ++part) {
    const extended xy_degrees = from.xy_degrees + (to.xy_degrees - from.xy_degrees) * part / split;
    const Sample after =
        part < split ? Sample{xy_degrees, hue_angle_of(cielab(locus_.point_at(xy_degrees).colour, white_))} : to;
    if (part > 1) samples_.push_back(before);
    sample_between(before, after, depth_left - 1);
    before = after;
  }
}

LabHuePoint LabHueLocus::point_at(extended lab_degrees) {
  const auto limit_at = [this](extended xy_degrees) { return locus_.point_at(xy_degrees); };
  std::optional<LabHuePoint> outermost;
  // The hue sought on the unwrapped scale, once around from the first sample's.
  const extended first = unwrapped_.front();
  extended sought = first + std::fmod(lab_degrees - first, extended{360});
  if (sought < first) sought += 360;
  for (std::size_t k = 0; k < samples_.size(); ++k) {
    const extended from = unwrapped_[k];
    const extended to = unwrapped_[k + 1];
    for (const extended value : {sought - 360, sought, sought + 360}) {
      const double near = stored_double(value);
      if (near < stretch_low_[k] || near > stretch_high_[k]) continue;
      const bool rises = from <= value && value < to;
      const bool falls = from >= value && value > to;
      if (!rises && !falls) continue;
      const extended end = k + 1 < samples_.size() ? samples_[k + 1].xy_degrees : 360;
      const LabHueSearch::Stretch stretch{samples_[k].xy_degrees, end, rises};
      LabHuePoint found = search_.find(limit_at, lab_degrees, &stretch);
      if (!outermost || chroma_of(found.lab) > chroma_of(outermost->lab)) outermost = std::move(found);
    }
  }
  if (!outermost) return search_.find(limit_at, lab_degrees);
  return std::move(*outermost);
}

std::vector<LabHuePoint> lab_hue_ring(const ObjectColourSolid& solid, extended Y, int count) {
  LabHueLocus locus(solid, Y);
  std::vector<LabHuePoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) points.push_back(locus.point_at(LimitLocus::hue_of(j, count)));
  return points;
}

}  // namespace optcolour::colour
