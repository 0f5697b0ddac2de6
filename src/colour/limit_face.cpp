#include "colour/limit_face.hpp"

#include <algorithm>
#include <cmath>

#include "colour/monotone_root.hpp"
#include "colour/tristimulus_vectors.hpp"

namespace optcolour::colour {
namespace {

// n·w counts as vanishing below this share of |n|·|w|: the kink's normal is found to the
// last bits, and a sample off the face lies far from its plane.
constexpr extended vanishing = 1e-12L;

struct Run {
  extended from;
  extended to;
};

// The one run of at least two samples where n·w vanishes; nothing for none or several.
std::optional<Run> vanishing_run(const ObjectColourSolid& solid, const ExtendedTristimulus& normal) {
  const extended size = std::sqrt(dot(normal, normal));
  std::optional<Run> found;
  std::size_t start = 0;
  std::size_t length = 0;
  for (std::size_t j = 0; j <= solid.sample_count(); ++j) {
    const bool zero = j < solid.sample_count() &&
                      std::abs(dot(normal, solid.sample(j))) <= vanishing * size * solid.sample_size(j);
    if (zero) {
      if (length++ == 0) start = j;
      continue;
    }
    if (length >= 2) {
      if (found) return std::nullopt;
      found = Run{solid.first_nm() + static_cast<extended>(start),
                  solid.first_nm() + static_cast<extended>(start + length - 1)};
    }
    length = 0;
  }
  return found;
}

// An edge closer to the run's ends than the kink's normal resolves lies on that end: n·w
// vanishes at the run's samples, so a sign change beside them is there, not a hair away.
constexpr extended at_run_end = 1e-9L;

// The bands with the run cut out, their edges next to it moved onto its ends.
std::vector<Band> without(std::vector<Band> bands, const Run& run) {
  for (Band& band : bands) {
    for (extended* edge : {&band.from, &band.to}) {
      if (std::abs(*edge - run.from) < at_run_end) *edge = run.from;
      if (std::abs(*edge - run.to) < at_run_end) *edge = run.to;
    }
  }
  std::vector<Band> kept;
  for (const Band& band : bands) {
    if (!(band.to > band.from)) continue;
    if (band.to <= run.from || band.from >= run.to) {
      kept.push_back(band);
      continue;
    }
    if (band.from < run.from) kept.push_back({band.from, run.from});
    if (band.to > run.to) kept.push_back({run.to, band.to});
  }
  return kept;
}

// The bands in order, those that touch joined.
std::vector<Band> joined(std::vector<Band> bands) {
  std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.from < b.from; });
  std::vector<Band> out;
  for (const Band& band : bands) {
    if (!(band.to > band.from)) continue;
    if (!out.empty() && band.from <= out.back().to) {
      out.back().to = std::max(out.back().to, band.to);
    } else {
      out.push_back(band);
    }
  }
  return out;
}

// The band [a, b] inside the run whose colour is the target (a vector in the face's
// plane): b follows a so that the band has the target's luminance, and a is where the
// band's colour also meets the target across, along e, the face's direction without Y.
std::optional<Band> band_with(const ObjectColourSolid& solid, const Run& run, const ExtendedTristimulus& target,
                              const ExtendedTristimulus& e) {
  const extended run_Y = solid.between(run.from, run.to).Y;
  if (!(target.Y > 0 && target.Y < run_Y)) return std::nullopt;
  const auto band_from = [&](extended a) {
    const extended b = std::min(solid.reaching_from(a, target.Y), run.to);
    return Band{a, b};
  };
  const auto across = [&](extended a) {
    const Band band = band_from(a);
    return dot(e, solid.between(band.from, band.to) - target);
  };
  const extended last_start = solid.reaching(solid.up_to(run.to).Y - target.Y);
  // The sign of `across` at the samples of the run, for a bracket.
  extended low = run.from;
  extended low_value = across(low);
  for (extended a = std::floor(run.from) + 1;; a += 1) {
    const extended high = std::min(a, last_start);
    const extended high_value = across(high);
    if ((low_value <= 0) != (high_value <= 0) || high_value == 0) {
      const bool rising = high_value > low_value;
      const extended root = rising_root(
          [&](extended x) {
            const extended value = across(x);
            return RisingValue{rising ? value : -value, std::numeric_limits<extended>::quiet_NaN()};
          },
          low + (high - low) / 2, low, high, (high - low) / 4, 0);
      return band_from(root);
    }
    if (high >= last_start) return std::nullopt;
    low = high;
    low_value = high_value;
  }
}

}  // namespace

std::optional<LimitPoint> face_limit(const ObjectColourSolid& solid, const HueRay& ray,
                                     const ExtendedTristimulus& normal, const std::vector<Band>& bands) {
  const auto run = vanishing_run(solid, normal);
  if (!run) return std::nullopt;
  const std::vector<Band> fixed = without(bands, *run);
  const ExtendedTristimulus fixed_colour = solid.colour_of(fixed);
  // On the face's plane n·p = n·fixed_colour, where the ray meets it.
  const extended along = dot(normal, fixed_colour - ray.grey) / dot(normal, ray.direction);
  const ExtendedTristimulus needed = (ray.grey + along * ray.direction) - fixed_colour;
  const ExtendedTristimulus e = cross(normal, {0, 1, 0});
  if (const auto band = band_with(solid, *run, needed, e)) {
    std::vector<Band> all = fixed;
    all.push_back(*band);
    all = joined(all);
    return LimitPoint{solid.colour_of(all), all, solid.transitions_of(all), normal, true};
  }
  const ExtendedTristimulus whole_run = solid.between(run->from, run->to);
  if (const auto gap = band_with(solid, *run, whole_run - needed, e)) {
    std::vector<Band> all = fixed;
    all.push_back({run->from, gap->from});
    all.push_back({gap->to, run->to});
    all = joined(all);
    return LimitPoint{solid.colour_of(all), all, solid.transitions_of(all), normal, true};
  }
  return std::nullopt;
}

}  // namespace optcolour::colour
