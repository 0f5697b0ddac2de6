#include "colour/cusp.hpp"

#include <algorithm>
#include <cmath>

#include "colour/cielab.hpp"
#include "colour/limit_finder.hpp"
#include "colour/limit_locus.hpp"

namespace optcolour::colour {
namespace {

// The lightnesses whose limits are found (those of the lowest and highest luminance
// factors, a little inside them).
constexpr extended lowest_lightness = 0.001L;
constexpr extended highest_lightness = 99.999L;
constexpr extended lightness_tolerance = 1e-4L;

// The chroma of the limit at one CIELAB hue as a function of L*, the lightness of the
// largest kept.
class ChromaAtHue {
 public:
  ChromaAtHue(LimitFinder& finder, LabHueSearch& search, extended lab_degrees)
      : finder_(finder), search_(search), lab_degrees_(lab_degrees) {}

  extended at(extended L) {
    const extended Y = luminance_of_lightness(L, 100);
    const LabHuePoint point = search_.find([&](extended xy_degrees) { return finder_.at(Y, xy_degrees); }, lab_degrees_);
    const extended C = chroma_of(point.lab);
    if (!seen_ || C > best_C_) {
      seen_ = true;
      best_L_ = L;
      best_C_ = C;
    }
    return C;
  }

  extended best_lightness() const { return best_L_; }

 private:
  LimitFinder& finder_;
  LabHueSearch& search_;
  extended lab_degrees_;
  bool seen_ = false;
  extended best_L_ = 0;
  extended best_C_ = 0;
};

// Three lightnesses with the middle one's chroma not below the others'.
struct Bracket {
  extended low;
  extended middle;
  extended high;
  extended middle_C;
};

// From a guess, steps that grow until the chroma falls on both sides.
Bracket bracket_near(ChromaAtHue& chroma, extended guess, extended step) {
  extended middle = std::clamp(guess, lowest_lightness + step, highest_lightness - step);
  extended middle_C = chroma.at(middle);
  extended low = middle - step;
  extended low_C = chroma.at(low);
  extended high = middle + step;
  extended high_C = chroma.at(high);
  while (low_C > middle_C || high_C > middle_C) {
    step *= 2;
    if (low_C > middle_C) {
      high = middle;
      middle = low;
      middle_C = low_C;
      low = std::max(lowest_lightness, middle - step);
      low_C = chroma.at(low);
      if (low == lowest_lightness) break;
    } else {
      low = middle;
      middle = high;
      middle_C = high_C;
      high = std::min(highest_lightness, middle + step);
      high_C = chroma.at(high);
      if (high == highest_lightness) break;
    }
  }
  return {low, middle, high, middle_C};
}

// Brent's minimisation of −C on the bracket: a parabola through the best three points
// where it falls well inside and shrinks the step, a golden section otherwise.
void close_in(ChromaAtHue& chroma, const Bracket& bracket) {
  const extended golden = (3 - std::sqrt(extended{5})) / 2;
  extended a = bracket.low;
  extended b = bracket.high;
  extended x = bracket.middle;
  extended w = x;
  extended v = x;
  extended fx = -bracket.middle_C;
  extended fw = fx;
  extended fv = fx;
  extended d = 0;
  extended e = 0;
  for (int step = 0; step < 100; ++step) {
    const extended m = (a + b) / 2;
    const extended tolerance = lightness_tolerance;
    if (std::abs(x - m) <= 2 * tolerance - (b - a) / 2) return;
    bool parabola = false;
    if (std::abs(e) > tolerance) {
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
  LimitFinder finder(solid);
  LabHueSearch search(solid.white());
  std::vector<LabHuePoint> found;
  found.reserve(static_cast<std::size_t>(count));
  extended guess = 50;
  extended step = 25;
  for (int j = 0; j < count; ++j) {
    ChromaAtHue chroma(finder, search, LimitLocus::hue_of(j, count));
    close_in(chroma, bracket_near(chroma, guess, step));
    // The ladder's points hold their hue to some 1e-9 of it; the cusp itself is found
    // again at its L* from a section of its own luminance, as `limits` finds its points.
    const extended Y = luminance_of_lightness(chroma.best_lightness(), 100);
    found.push_back(search.find([&](extended xy_degrees) { return limit_at(solid, Y, xy_degrees); },
                                LimitLocus::hue_of(j, count)));
    guess = chroma.best_lightness();
    step = 1;
  }
  return found;
}

}  // namespace optcolour::colour
