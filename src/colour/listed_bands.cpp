#include "colour/listed_bands.hpp"

#include <algorithm>
#include <cmath>

namespace optcolour::colour {

namespace {

// Two samples whose directions differ by less than this (the sine of the angle between
// them) are taken as proportional: the CIE's tables give six or seven digits, and the
// 1931 functions beyond 699 nm stay within 4e-7 of each other's direction, where at
// 698 nm they are 3e-5 away.
constexpr extended proportional = 1e-6L;

extended length(const ExtendedTristimulus& w) { return std::sqrt(w.X * w.X + w.Y * w.Y + w.Z * w.Z); }

extended sine_between(const ExtendedTristimulus& a, const ExtendedTristimulus& b) {
  const extended cx = a.Y * b.Z - a.Z * b.Y;
  const extended cy = a.Z * b.X - a.X * b.Z;
  const extended cz = a.X * b.Y - a.Y * b.X;
  const extended sizes = length(a) * length(b);
  return sizes > 0 ? std::sqrt(cx * cx + cy * cy + cz * cz) / sizes : 0;
}

// A stretch of one piece is no face: two samples are always on one line.
constexpr std::size_t shortest_flat_samples = 3;

}  // namespace

BandListing::BandListing(const ObjectColourSolid& solid) : solid_(solid), flat_from_nm_(solid.last_nm()) {
  const std::size_t last = solid.sample_count() - 1;
  const ExtendedTristimulus& end = solid.sample(last);
  std::size_t first = last;
  while (first > 0 && sine_between(solid.sample(first - 1), end) < proportional) --first;
  if (last - first + 1 >= shortest_flat_samples) {
    flat_from_nm_ = solid.first_nm() + static_cast<extended>(first);
  }
}

ListedBands BandListing::listed(std::span<const Band> found) const {
  const extended flat = flat_from_nm_;
  // One band on the face is listed as the solver found it.
  const auto on_face_count = std::count_if(found.begin(), found.end(), [flat](const Band& b) { return b.to > flat; });
  if (on_face_count <= 1) return {{found.begin(), found.end()}, solid_.transitions_of(found)};

  ListedBands result{};
  extended flat_Y = 0;
  for (const Band& band : found) {
    if (band.to <= flat) {
      result.bands.push_back(band);
      continue;
    }
    flat_Y += solid_.between(std::max(band.from, flat), band.to).Y;
    if (band.from < flat) result.bands.push_back({band.from, flat});
  }
  if (flat_Y > 0) {
    const bool extends_last = !result.bands.empty() && result.bands.back().to >= flat - 1;
    if (extends_last) {
      Band& last = result.bands.back();
      last.to = solid_.reaching_from(last.to, flat_Y);
    } else {
      result.bands.push_back({solid_.reaching(solid_.white().Y - flat_Y), solid_.last_nm()});
    }
  }
  result.transitions = solid_.transitions_of(result.bands);
  return result;
}

}  // namespace optcolour::colour
