#include "colour/solid_volume.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "colour/cielab.hpp"
#include "colour/lab_hue_limit.hpp"
#include "colour/solid_mesh.hpp"

namespace optcolour::colour {
namespace {

// The area of the polygon of every `stride`-th of a ring's chromas, the points evenly
// spaced in hue.
extended polygon_area(const std::vector<extended>& chromas, std::size_t stride) {
  const std::size_t count = chromas.size() / stride;
  extended sum = 0;
  for (std::size_t j = 0; j < count; ++j) sum += chromas[j * stride] * chromas[(j + 1) % count * stride];
  return std::sin(2 * std::numbers::pi_v<extended> / static_cast<extended>(count)) * sum / 2;
}

// The section's area from the polygon of every `stride`-th point, extrapolated with
// the polygon of every second of those where there are an even number.
extended section_area(const std::vector<extended>& chromas, std::size_t stride) {
  const extended fine = polygon_area(chromas, stride);
  if (chromas.size() % (2 * stride) != 0 || chromas.size() / (2 * stride) < 3) return fine;
  return (4 * fine - polygon_area(chromas, 2 * stride)) / 3;
}

// The integral from a pole to the nearest ring, at distance `gap`, of an area that
// grows as a power of the distance to the pole: the power from the area there and at
// the ring next to it, twice as far.
extended pole_cap(extended nearest, extended next, extended gap) {
  extended power = 1;
  if (nearest > 0 && next > 0) power = std::log(next / nearest) / std::numbers::ln2_v<extended>;
  power = std::clamp(power, extended{0}, extended{4});
  return nearest * gap / (power + 1);
}

// The volume from the areas of rings evenly spaced in L* strictly between the poles.
extended integrated(const std::vector<extended>& areas) {
  const auto n = areas.size();
  const extended gap = extended{100} / static_cast<extended>(n + 1);
  if (n == 1) return areas[0] * gap;
  extended inner = (areas.front() + areas.back()) / 2;
  for (std::size_t i = 1; i + 1 < n; ++i) inner += areas[i];
  return inner * gap + pole_cap(areas[0], areas[1], gap) + pole_cap(areas[n - 1], areas[n - 2], gap);
}

// Each ring's chromas, at the mesh's lightnesses and hues.
std::vector<std::vector<extended>> ring_chromas(const ObjectColourSolid& solid, long steps, long points) {
  const SolidMesh mesh(steps, points);
  std::vector<std::vector<extended>> rings;
  for (long i = 0; i < steps; ++i) {
    std::vector<extended> chromas;
    for (const LabHuePoint& point :
         lab_hue_ring(solid, luminance_of_lightness(mesh.lightness(i), 100), static_cast<int>(points))) {
      chromas.push_back(chroma_of(point.lab));
    }
    rings.push_back(std::move(chromas));
  }
  return rings;
}

extended volume_of(const std::vector<std::vector<extended>>& rings, std::size_t ring_stride,
                   std::size_t point_stride) {
  std::vector<extended> areas;
  for (std::size_t i = ring_stride - 1; i < rings.size(); i += ring_stride) {
    areas.push_back(section_area(rings[i], point_stride));
  }
  return integrated(areas);
}

}  // namespace

SolidVolume solid_volume(const ObjectColourSolid& solid, long steps, long points) {
  const std::vector<std::vector<extended>> rings = ring_chromas(solid, steps, points);
  const extended volume = volume_of(rings, 1, 1);
  extended coarse = 0;
  // Every second ring is a whole mesh of its own where the rings number one less than
  // an even count of gaps; every second point where the points are even.
  if ((steps + 1) % 2 == 0 && steps >= 3 && points % 2 == 0 && points >= 6) {
    coarse = volume_of(rings, 2, 2);
  } else {
    coarse = volume_of(ring_chromas(solid, std::max(1L, (steps - 1) / 2), std::max(3L, points / 2)), 1, 1);
  }
  return {volume, std::abs(volume - coarse)};
}

}  // namespace optcolour::colour
