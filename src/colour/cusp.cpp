#include "colour/cusp.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "colour/cielab.hpp"
#include "colour/lab_hue_limit.hpp"
#include "colour/limit_finder.hpp"
#include "colour/limit_locus.hpp"

namespace optcolour::colour {
namespace {

// The lightnesses whose limits are found (those of the lowest and highest luminance
// factors, a little inside them).
constexpr extended lowest_lightness = 0.001L;
constexpr extended highest_lightness = 99.999L;
constexpr extended lightness_tolerance = 1e-6L;

// The rings of the scan that brackets each hue's largest chroma, evenly spaced in L*
// between the poles: ten units of L* apart, where the chroma of the built-in bases has
// one maximum over L* at every hue, some twenty units wide at half its height.
constexpr int scan_rings = 9;

// The first step either side of the last hue's cusp: the cusp's L* moves by less than
// that from one hue to the next of a ring of 360.
constexpr extended first_step = 0.5L;

extended scan_lightness(int k) { return extended{100} * (k + 1) / (scan_rings + 1); }

// A point of C*(L*) at one hue.
struct Sample {
  extended L;
  extended C;
};

// The chroma of the limit at one CIELAB hue as a function of L*, the largest kept. Each
// lightness starts from the x, y hue that the two nearest lightnesses tried show for it
// (the hue moves smoothly with L*), so a point takes two or three limit points.
class ChromaAtHue {
 public:
  ChromaAtHue(LimitFinder& finder, LabHueSearch& search, extended lab_degrees)
      : finder_(finder), search_(search), lab_degrees_(lab_degrees) {}

  // A lightness whose x, y hue at this CIELAB hue is known, from the scan.
  void know(extended L, extended xy_degrees) { known_.push_back({L, xy_degrees}); }

  extended at(extended L) {
    const extended Y = luminance_of_lightness(L, 100);
    constexpr extended unbounded = std::numeric_limits<extended>::infinity();
    const LabHueSearch::Stretch start{-unbounded, unbounded, true, xy_guess(L)};
    const LabHuePoint point =
        search_.find([&](extended xy_degrees) { return finder_.at(Y, xy_degrees); }, lab_degrees_, &start);
    const extended C = chroma_of(point.lab);
    known_.push_back({L, point.xy_degrees});
    if (!seen_ || C > best_C_) {
      seen_ = true;
      best_L_ = L;
      best_C_ = C;
      best_xy_ = point.xy_degrees;
    }
    return C;
  }

  extended best_lightness() const { return best_L_; }
  extended best_xy_degrees() const { return best_xy_; }

 private:
  struct Known {
    extended L;
    extended xy_degrees;
  };
  // Straight through the two known lightnesses nearest L, the second unwrapped to the first.
  extended xy_guess(extended L) const {
    std::vector<Known> nearest = known_;
    std::partial_sort(nearest.begin(), nearest.begin() + std::min<std::ptrdiff_t>(2, std::ssize(nearest)),
                      nearest.end(), [L](const Known& a, const Known& b) { return std::abs(a.L - L) < std::abs(b.L - L); });
    if (nearest.empty()) return std::numeric_limits<extended>::quiet_NaN();
    const Known& first = nearest[0];
    if (nearest.size() < 2 || nearest[1].L == first.L) return first.xy_degrees;
    const extended second_xy = first.xy_degrees + std::remainder(nearest[1].xy_degrees - first.xy_degrees, extended{360});
    return first.xy_degrees + (L - first.L) * (second_xy - first.xy_degrees) / (nearest[1].L - first.L);
  }

  LimitFinder& finder_;
  LabHueSearch& search_;
  extended lab_degrees_;
  std::vector<Known> known_;
  bool seen_ = false;
  extended best_L_ = 0;
  extended best_C_ = 0;
  extended best_xy_ = 0;
};

// Three lightnesses with the middle one's chroma not below the others'.
struct Bracket {
  Sample low;
  Sample middle;
  Sample high;
};

// From a guess within [floor, ceiling], steps that grow until the chroma falls on both
// sides or the search meets an end, whose chroma is given.
Bracket bracket_near(ChromaAtHue& chroma, extended guess, extended step, Sample floor, Sample ceiling) {
  const auto at = [&](extended L) { return Sample{L, chroma.at(L)}; };
  step = std::min(step, (ceiling.L - floor.L) / 4);
  Sample middle = at(std::clamp(guess, floor.L + step, ceiling.L - step));
  Sample low = at(middle.L - step);
  Sample high = at(middle.L + step);
  while (low.C > middle.C || high.C > middle.C) {
    step *= 2;
    if (low.C > middle.C) {
      high = middle;
      middle = low;
      low = middle.L - step <= floor.L ? floor : at(middle.L - step);
      if (low.L == floor.L) break;
    } else {
      low = middle;
      middle = high;
      high = middle.L + step >= ceiling.L ? ceiling : at(middle.L + step);
      if (high.L == ceiling.L) break;
    }
  }
  return {low, middle, high};
}

// Brent's minimisation of −C on the bracket: a parabola through the best three points
// where it falls well inside and shrinks the step, a golden section otherwise. The
// bracket's own three points give the first parabola.
void close_in(ChromaAtHue& chroma, const Bracket& bracket) {
  const extended golden = (3 - std::sqrt(extended{5})) / 2;
  extended a = bracket.low.L;
  extended b = bracket.high.L;
  extended x = bracket.middle.L;
  extended fx = -bracket.middle.C;
  const bool low_second = bracket.low.C >= bracket.high.C;
  extended w = low_second ? bracket.low.L : bracket.high.L;
  extended fw = -(low_second ? bracket.low.C : bracket.high.C);
  extended v = low_second ? bracket.high.L : bracket.low.L;
  extended fv = -(low_second ? bracket.high.C : bracket.low.C);
  extended d = 0;
  extended e = b - a;
  for (int step = 0; step < 100; ++step) {
    const extended m = (a + b) / 2;
    const extended tolerance = lightness_tolerance;
    if (std::abs(x - m) <= 2 * tolerance - (b - a) / 2) return;
    bool parabola = false;
    if (std::abs(e) > tolerance && x != w && x != v && w != v) {
      const extended r = (x - w) * (fx - fv);
      extended q = (x - v) * (fx - fw);
      extended p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::abs(q);
      if (std::abs(p) < std::abs(q * e / 2) && p > q * (a - x) && p < q * (b - x)) {
        e = d;
        d = p / q;
        parabola = true;
        const extended u = x + d;
        if (u - a < 2 * tolerance || b - u < 2 * tolerance) d = x < m ? tolerance : -tolerance;
      }
    }
    if (!parabola) {
      e = (x < m ? b : a) - x;
      d = golden * e;
    }
    const extended u = std::abs(d) >= tolerance ? x + d : x + (d > 0 ? tolerance : -tolerance);
    const extended fu = -chroma.at(u);
    if (fu <= fx) {
      (u < x ? b : a) = x;
      v = w;
      fv = fw;
      w = x;
      fw = fx;
      x = u;
      fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w;
        fv = fw;
        w = u;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
}

}  // namespace

std::vector<LabHuePoint> cusps(const ObjectColourSolid& solid, int count) {
  // The scan: each hue's chroma on rings ten units of L* apart, the outermost point where
  // a section folds.
  std::vector<std::vector<LabHuePoint>> scan;
  for (int k = 0; k < scan_rings; ++k) {
    scan.push_back(lab_hue_ring(solid, luminance_of_lightness(scan_lightness(k), 100), count));
  }
  LimitFinder finder(solid);
  LabHueSearch search(solid.white());
  std::vector<LabHuePoint> found;
  found.reserve(static_cast<std::size_t>(count));
  extended last_cusp = std::numeric_limits<extended>::quiet_NaN();
  for (int j = 0; j < count; ++j) {
    const auto at = static_cast<std::size_t>(j);
    const extended hue = LimitLocus::hue_of(j, count);
    int top = 0;
    for (int k = 1; k < scan_rings; ++k) {
      if (chroma_of(scan[k][at].lab) > chroma_of(scan[top][at].lab)) top = k;
    }
    // The largest chroma lies between the scan's rings either side of its largest (or
    // the pole, where the section shrinks to a point).
    const Sample floor = top == 0 ? Sample{lowest_lightness, 0}
                                  : Sample{scan_lightness(top - 1), chroma_of(scan[top - 1][at].lab)};
    const Sample ceiling = top + 1 == scan_rings ? Sample{highest_lightness, 0}
                                                 : Sample{scan_lightness(top + 1), chroma_of(scan[top + 1][at].lab)};
    ChromaAtHue chroma(finder, search, hue);
    for (int k = std::max(0, top - 1); k <= std::min(scan_rings - 1, top + 1); ++k) {
      chroma.know(scan_lightness(k), scan[k][at].xy_degrees);
    }
    // Beside the last hue's cusp where the scan puts this one near it; else from the
    // scan's largest.
    const bool near_last = last_cusp > floor.L && last_cusp < ceiling.L;
    const extended guess = near_last ? last_cusp : scan_lightness(top);
    close_in(chroma, bracket_near(chroma, guess, near_last ? first_step : (ceiling.L - floor.L) / 4, floor, ceiling));
    // The ladder's points hold their hue to some 1e-9 of it; the cusp itself is found
    // again at its L* from a section of its own luminance, as `limits` finds its points.
    const extended Y = luminance_of_lightness(chroma.best_lightness(), 100);
    constexpr extended unbounded = std::numeric_limits<extended>::infinity();
    const LabHueSearch::Stretch start{-unbounded, unbounded, true, chroma.best_xy_degrees()};
    found.push_back(search.find([&](extended xy_degrees) { return limit_at(solid, Y, xy_degrees); }, hue, &start));
    last_cusp = chroma.best_lightness();
  }
  return found;
}

}  // namespace optcolour::colour
