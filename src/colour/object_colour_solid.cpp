#include "colour/object_colour_solid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "colour/tristimulus_vectors.hpp"

namespace optcolour::colour {
namespace {

// Adds w wᵀ / slope to the curvature: the edge's share of the second derivative of h,
// a symmetric matrix.
void add_edge_curvature(Support& found, const ExtendedTristimulus& w, extended slope) {
  const extended v[3] = {w.X, w.Y, w.Z};
  const extended share[3] = {v[0] / slope, v[1] / slope, v[2] / slope};
  for (int r = 0; r < 3; ++r) {
    for (int c = r; c < 3; ++c) found.curvature[r][c] += share[r] * v[c];
  }
}

// The rounding of a double-precision n·w: n and w each rounded to double, three products
// and two sums, each within half an ulp; by Cauchy–Schwarz below 6 ulps of |n|·|w|, and
// the bound takes 16.
constexpr double screen_ulps = 16 * std::numeric_limits<double>::epsilon();

}  // namespace

ObjectColourSolid::ObjectColourSolid(std::span<const ExtendedTristimulus> weighted, int first_nm)
    : first_nm_(first_nm), samples_(weighted.begin(), weighted.end()), up_to_sample_(weighted.size()) {
  ExtendedTristimulus total{0, 0, 0};
  up_to_sample_[0] = total;
  for (std::size_t i = 1; i < weighted.size(); ++i) {
    total = total + extended{0.5} * (weighted[i - 1] + weighted[i]);
    up_to_sample_[i] = total;
  }
  // The CIE's k = 100/∫S·ȳ, applied once to the samples and their sums alike.
  const extended k = 100 / total.Y;
  for (std::size_t i = 0; i < weighted.size(); ++i) {
    samples_[i] = k * samples_[i];
    up_to_sample_[i] = k * up_to_sample_[i];
    sizes_.push_back(std::sqrt(dot(samples_[i], samples_[i])));
    x_.push_back(stored_double(samples_[i].X));
    y_.push_back(stored_double(samples_[i].Y));
    z_.push_back(stored_double(samples_[i].Z));
    double_sizes_.push_back(stored_double(sizes_.back()));
  }
  sums_rise_ = std::is_sorted(up_to_sample_.begin(), up_to_sample_.end(),
                              [](const ExtendedTristimulus& a, const ExtendedTristimulus& b) { return a.Y < b.Y; });
  // A step per sample on average, so that a step brackets a few sums.
  const std::size_t steps = samples_.size();
  for (std::size_t step = 0, j = 0; step <= steps; ++step) {
    const extended start = white().Y * static_cast<extended>(step) / static_cast<extended>(steps);
    while (j + 1 < up_to_sample_.size() && up_to_sample_[j].Y < start) ++j;
    sum_guesses_.push_back(j);
  }
  blocks_ = blocks_of(block_size);
  long_blocks_ = blocks_of(long_block_size);
}

std::vector<ObjectColourSolid::Block> ObjectColourSolid::blocks_of(std::size_t size) const {
  std::vector<Block> blocks;
  for (std::size_t first = 0; first < samples_.size(); first += size) {
    const std::size_t end = std::min(first + size, samples_.size());
    // The line through the run's ends, its centre and half-length in double precision.
    const auto in_double = [](const ExtendedTristimulus& v) {
      return ExtendedTristimulus{stored_double(v.X), stored_double(v.Y), stored_double(v.Z)};
    };
    const ExtendedTristimulus centre = in_double(extended{0.5} * (samples_[first] + samples_[end - 1]));
    const ExtendedTristimulus along = in_double(extended{0.5} * (samples_[end - 1] - samples_[first]));
    const extended along_squared = dot(along, along);
    const ExtendedTristimulus plane = cross(centre, along);
    const extended plane_size = std::sqrt(dot(plane, plane));
    const ExtendedTristimulus across = plane_size > 0 ? in_double((1 / plane_size) * plane) : ExtendedTristimulus{0, 0, 0};
    extended radius = 0;
    extended off_plane = 0;
    extended in_plane = 0;
    for (std::size_t j = first; j < end; ++j) {
      const ExtendedTristimulus away = samples_[j] - centre;
      const extended t = along_squared > 0 ? std::clamp(dot(away, along) / along_squared, extended{-1}, extended{1}) : 0;
      const ExtendedTristimulus off = away - t * along;
      radius = std::max(radius, std::sqrt(dot(off, off)));
      const extended off_across = dot(off, across);
      const ExtendedTristimulus off_within = off - off_across * across;
      off_plane = std::max(off_plane, std::abs(off_across));
      in_plane = std::max(in_plane, std::sqrt(dot(off_within, off_within)));
    }
    // Widened so that their rounding to double, that of e's parts and the product with
    // |n| stay above.
    const auto widened = [&](extended bound) { return stored_double(bound * (1 + 1e-9L) + 1e-12L * radius); };
    blocks.push_back({stored_double(centre.X), stored_double(centre.Y), stored_double(centre.Z),
                      stored_double(along.X), stored_double(along.Y), stored_double(along.Z),
                      stored_double(std::sqrt(dot(centre, centre)) + std::sqrt(along_squared)),
                      stored_double(radius * (1 + 1e-9L)), stored_double(across.X), stored_double(across.Y),
                      stored_double(across.Z), widened(off_plane), widened(in_plane)});
  }
  return blocks;
}

std::size_t ObjectColourSolid::first_sum_reaching(extended Y) const {
  const auto reaches = [&](std::size_t j) { return !(up_to_sample_[j].Y < Y); };
  if (!sums_rise_) {
    const auto end = std::lower_bound(up_to_sample_.begin() + 1, up_to_sample_.end(), Y,
                                      [](const ExtendedTristimulus& sum, extended y) { return sum.Y < y; });
    return static_cast<std::size_t>(end - up_to_sample_.begin());
  }
  // The index sought lies between the first indices reaching the starts of Y's step and
  // of the next; where the step's rounding puts Y outside them, the whole search.
  const std::size_t steps = sum_guesses_.size() - 1;
  const extended scaled = Y / white().Y * static_cast<extended>(steps);
  const std::size_t step = scaled > 0 ? std::min(whole_part(scaled), steps - 1) : 0;
  const std::size_t low = std::max<std::size_t>(sum_guesses_[step], 1);
  const std::size_t high = sum_guesses_[step + 1];
  const bool bracketed = low <= high && (low == 1 || !reaches(low - 1)) && reaches(high);
  const auto first = up_to_sample_.begin() + static_cast<std::ptrdiff_t>(bracketed ? low : 1);
  const auto last = bracketed ? up_to_sample_.begin() + static_cast<std::ptrdiff_t>(high) + 1 : up_to_sample_.end();
  const auto end = std::lower_bound(first, last, Y,
                                    [](const ExtendedTristimulus& sum, extended y) { return sum.Y < y; });
  return static_cast<std::size_t>(end - up_to_sample_.begin());
}

ObjectColourSolid::Piece ObjectColourSolid::piece_of(extended nm) const {
  // The piece is found in double precision (rounding to a whole number there takes no
  // change of the x87 rounding mode); u is then exact, a hair outside 0 to 1 where nm lies
  // that close to a sample, which the straight piece extends to.
  const extended offset = nm - first_nm_;
  const auto whole = static_cast<std::size_t>(stored_double(offset));
  const std::size_t i = std::min(whole, samples_.size() - 2);
  return {i, offset - static_cast<extended>(i)};
}

ObjectColourSolid::Place ObjectColourSolid::place_of(extended nm) const {
  // Before the start (or not a number) and past the end the piece is the first and the
  // last one's end: every function taking a place decides such a wavelength by nm alone.
  if (!(nm > first_nm_)) return {nm, 0, 0};
  if (nm >= last_nm()) return {nm, samples_.size() - 2, 1};
  const auto [i, u] = piece_of(nm);
  return {nm, i, u};
}

ExtendedTristimulus ObjectColourSolid::at(extended nm) const { return at(place_of(nm)); }

ExtendedTristimulus ObjectColourSolid::at(const Place& place) const {
  if (!(place.nm > first_nm_)) return samples_.front();
  if (place.nm >= last_nm()) return samples_.back();
  const auto [nm, i, u] = place;
  return samples_[i] + u * (samples_[i + 1] - samples_[i]);
}

extended ObjectColourSolid::luminance_up_to(const Place& place) const {
  if (!(place.nm > first_nm_)) return 0;
  if (place.nm >= last_nm()) return white().Y;
  const auto [nm, i, u] = place;
  const extended a = samples_[i].Y;
  const extended b = samples_[i + 1].Y;
  return up_to_sample_[i].Y + u * a + (u * u / 2) * (b - a);
}

ExtendedTristimulus ObjectColourSolid::up_to(extended nm) const {
  if (!(nm > first_nm_)) return {0, 0, 0};
  if (nm >= last_nm()) return white();
  const auto [i, u] = piece_of(nm);
  // The area under the straight piece from sample i up to the fraction u of the step.
  const ExtendedTristimulus& a = samples_[i];
  const ExtendedTristimulus& b = samples_[i + 1];
  return up_to_sample_[i] + u * a + (u * u / 2) * (b - a);
}

extended ObjectColourSolid::reaching(extended Y) const {
  if (!(Y > 0)) return first_nm_;
  if (Y >= white().Y) return last_nm();
  // The first piece whose end reaches Y; before it the sum stays below.
  const std::size_t i = first_sum_reaching(Y) - 1;
  // On the piece the sum is before + a·u + (b − a)·u²/2; the root written so that no
  // difference of near-equal values is taken, also where the piece is flat (b = a).
  const extended a = samples_[i].Y;
  const extended b = samples_[i + 1].Y;
  const extended r = Y - up_to_sample_[i].Y;
  const extended root = std::sqrt(std::max(extended{0}, a * a + 2 * (b - a) * r));
  const extended u = a + root > 0 ? 2 * r / (a + root) : 0;
  return first_nm_ + static_cast<extended>(i) + std::clamp(u, extended{0}, extended{1});
}

ExtendedTristimulus ObjectColourSolid::between(extended a, extended b) const {
  return between(place_of(a), place_of(b));
}

ExtendedTristimulus ObjectColourSolid::between(Place from, Place to) const {
  if (from.nm < first_nm_) from = place_of(first_nm_);
  if (last_nm() < to.nm) to = place_of(last_nm());
  const extended a = from.nm;
  const extended b = to.nm;
  if (!(b > a)) return {0, 0, 0};
  const ExtendedTristimulus at_a = samples_[from.i] + from.u * (samples_[from.i + 1] - samples_[from.i]);
  const ExtendedTristimulus at_b = samples_[to.i] + to.u * (samples_[to.i + 1] - samples_[to.i]);
  if (from.i == to.i) return ((b - a) / 2) * (at_a + at_b);
  // From a to the end of its piece, the whole pieces between, and on to b.
  return ((1 - from.u) / 2) * (at_a + samples_[from.i + 1]) + (up_to_sample_[to.i] - up_to_sample_[from.i + 1]) +
         (to.u / 2) * (samples_[to.i] + at_b);
}

extended ObjectColourSolid::reaching_from(extended from, extended Y) const {
  return reaching_from(place_of(from), Y);
}

extended ObjectColourSolid::reaching_from(Place piece, extended Y) const {
  if (piece.nm < first_nm_) piece = place_of(first_nm_);
  const extended from = piece.nm;
  if (from >= last_nm()) return last_nm();
  const extended slope = samples_[piece.i + 1].Y - samples_[piece.i].Y;  // per nm
  const extended start = samples_[piece.i].Y + piece.u * slope;
  const extended rest = (1 - piece.u) * (start + samples_[piece.i + 1].Y) / 2;
  if (!(Y <= rest)) return reaching(up_to_sample_[piece.i + 1].Y + (Y - rest));
  // start·x + slope·x²/2 = Y on the piece, written so that no difference of near-equal
  // values is taken.
  const extended root = std::sqrt(std::max(extended{0}, start * start + 2 * slope * Y));
  return start + root > 0 ? from + 2 * Y / (start + root) : from;
}

ExtendedTristimulus ObjectColourSolid::colour_of(std::span<const Band> bands) const {
  ExtendedTristimulus total{0, 0, 0};
  for (const Band& band : bands) total = total + between(band.from, band.to);
  return total;
}

int ObjectColourSolid::transitions_of(std::span<const Band> bands) const {
  int transitions = 0;
  for (const Band& band : bands) transitions += (band.from > first_nm_) + (band.to < last_nm());
  return transitions;
}

ObjectColourSolid::Screen ObjectColourSolid::screen_of(const ExtendedTristimulus& normal) const {
  const double length = stored_double(std::sqrt(dot(normal, normal)));
  // |n| widened past its rounding, for the blocks' radii.
  return {stored_double(normal.X), stored_double(normal.Y), stored_double(normal.Z), screen_ulps * length,
          length * (1 + 1e-9)};
}

void ObjectColourSolid::support(const ExtendedTristimulus& normal, Support& found) const {
  found.bands.clear();
  found.curvature = {};
  found.colour = {0, 0, 0};
  const Screen screen = screen_of(normal);
  // The loop's data in locals, which the writes to `found` cannot be taken to change.
  const double* const xs = x_.data();
  const double* const ys = y_.data();
  const double* const zs = z_.data();
  const double* const sizes = double_sizes_.data();
  const std::size_t count = samples_.size();
  const auto positive = [&](std::size_t j) {
    const double value = screen.x * xs[j] + screen.y * ys[j] + screen.z * zs[j];
    const double bound = screen.margin * sizes[j];
    if (value > bound) return true;
    if (value < -bound) return false;
    return dot(normal, samples_[j]) > 0;
  };
  // n·w is linear on each piece: where its sign changes, a band opens or closes at the
  // piece's zero, and that edge adds w wᵀ / |d(n·w)/dλ| to the curvature. A band that
  // opens where the last one closed (n·w touching 0 at a sample) continues it. Each band's
  // colour is summed as it closes, from the pieces its edges lie on: the part of the
  // opening piece from its edge, the whole pieces between, the part of the closing one.
  std::size_t open_piece = 0;
  extended open_at = 0;                  // how far into open_piece the band opens
  ExtendedTristimulus open_w = samples_[0];  // w there
  bool before = positive(0);
  if (before) found.bands.push_back({first_nm_, last_nm()});
  const auto close = [&](std::size_t piece, extended at, const ExtendedTristimulus& w) {
    if (piece == open_piece) {
      found.colour = found.colour + ((at - open_at) / 2) * (open_w + w);
      return;
    }
    found.colour = found.colour + ((1 - open_at) / 2) * (open_w + samples_[open_piece + 1]) +
                   (up_to_sample_[piece] - up_to_sample_[open_piece + 1]) + (at / 2) * (samples_[piece] + w);
  };
  for (std::size_t i = 0; i + 1 < count; ++i) {
    if ((i + 1) % long_block_size == 0) {
      const std::size_t block = (i + 1) / long_block_size;
      if (block_sign(long_blocks_[block], screen) == (before ? 1 : -1)) {
        i = std::min((block + 1) * long_block_size, count) - 2;
        continue;
      }
    }
    if ((i + 1) % block_size == 0) {
      const std::size_t block = (i + 1) / block_size;
      if (block_sign(blocks_[block], screen) == (before ? 1 : -1)) {
        i = std::min((block + 1) * block_size, count) - 2;
        continue;
      }
    }
    const bool after = positive(i + 1);
    if (after == before) continue;
    before = after;
    const extended a = dot(normal, samples_[i]);
    const extended b = dot(normal, samples_[i + 1]);
    const extended t = a / (a - b);
    const extended nm = first_nm_ + static_cast<extended>(i) + t;
    const ExtendedTristimulus w = samples_[i] + t * (samples_[i + 1] - samples_[i]);
    add_edge_curvature(found, w, std::abs(a - b));
    if (!after) {
      found.bands.back().to = nm;
      close(i, t, w);
      continue;
    }
    if (!found.bands.empty() && found.bands.back().to == nm) {
      found.bands.back().to = last_nm();
    } else {
      found.bands.push_back({nm, last_nm()});
    }
    open_piece = i;
    open_at = t;
    open_w = w;
  }
  if (before) close(count - 2, 1, samples_.back());
  for (int r = 1; r < 3; ++r) {
    for (int c = 0; c < r; ++c) found.curvature[r][c] = found.curvature[c][r];
  }
  found.transitions = transitions_of(found.bands);
  found.height = dot(normal, found.colour);
}

bool ObjectColourSolid::positive_on(const ExtendedTristimulus& normal, std::span<const Band> bands,
                                    extended rounding) const {
  const Screen screen = screen_of(normal);
  const double* const xs = x_.data();
  const double* const ys = y_.data();
  const double* const zs = z_.data();
  const double* const sizes = double_sizes_.data();
  // Samples first to end − 1 have the sign; one on an edge inside the spectrum is 0.
  const auto signed_right = [&](std::size_t first, std::size_t end, double sign) {
    for (std::size_t j = first; j < end; ++j) {
      // A whole block of the sign passes at once.
      if (j % long_block_size == 0 && j + long_block_size <= end &&
          block_sign(long_blocks_[j / long_block_size], screen) == sign) {
        j += long_block_size - 1;
        continue;
      }
      if (j % block_size == 0 && j + block_size <= end &&
          block_sign(blocks_[j / block_size], screen) == sign) {
        j += block_size - 1;
        continue;
      }
      const double value = screen.x * xs[j] + screen.y * ys[j] + screen.z * zs[j];
      if (sign * value > screen.margin * sizes[j]) continue;
      const extended nm = first_nm_ + static_cast<extended>(j);
      bool edge = false;
      for (const Band& band : bands) edge = edge || band.from == nm || band.to == nm;
      if (edge && nm > first_nm_ && nm < last_nm()) continue;
      if (sign * dot(normal, samples_[j]) < -rounding * sizes_[j]) return false;
    }
    return true;
  };
  // The first sample at or after a wavelength.
  const auto sample_from = [&](extended nm) {
    auto j = static_cast<std::size_t>(stored_double(nm - first_nm_));
    while (j > 0 && first_nm_ + static_cast<extended>(j - 1) >= nm) --j;
    while (j < samples_.size() && first_nm_ + static_cast<extended>(j) < nm) ++j;
    return j;
  };
  std::size_t next = 0;
  for (const Band& band : bands) {
    const std::size_t on = sample_from(band.from);
    std::size_t off = sample_from(band.to);
    if (off < samples_.size() && first_nm_ + static_cast<extended>(off) == band.to) ++off;
    if (!signed_right(next, on, -1) || !signed_right(on, off, 1)) return false;
    next = off;
  }
  return signed_right(next, samples_.size(), -1);
}

}  // namespace optcolour::colour
