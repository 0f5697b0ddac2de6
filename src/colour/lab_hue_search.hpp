#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "colour/cielab.hpp"
#include "colour/limit_point.hpp"

namespace optcolour::colour {

// A point of the MacAdam limit of one luminance factor found at a CIELAB hue angle h_ab:
// the true limit point at the hue angle around the white point in x, y that shows that
// h_ab, with its CIELAB values against the basis's white.
struct LabHuePoint {
  LimitPoint point;
  extended xy_degrees;  // its hue angle around the white point in x, y, 0 to 360
  Cielab lab;
};

// How a* and b* move with X and Z at a colour of a fixed Y (with its CIELAB values
// against the white): 500·f′(X/Xn)/Xn and −200·f′(Z/Zn)/Zn, f′ from the values of f
// that a*, b* and L* hold, so that no cube root is taken again.
struct LabRates {
  extended a_per_X;
  extended b_per_Z;
};
LabRates lab_rates(const ExtendedTristimulus& colour, const Cielab& lab, const ExtendedTristimulus& white);

// d(x, y hue)/d(h_ab) along the limit of one luminance factor at one of its points (with
// its CIELAB values against the white): both hues of a step along the tangent
// n × (0, 1, 0), which keeps Y. Negative where the limit folds back in a*, b*.
extended xy_per_lab_turn(const LimitPoint& point, const Cielab& lab, const ExtendedTristimulus& white);

// Finds, on the limit of one luminance factor, the x, y hue angle whose point has a
// CIELAB hue angle. At a fixed Y the map from x, y to a*, b* keeps the white and the
// turning sense, so h_ab rises with the x, y hue along the limit: a root in one variable,
// solved by Newton's method with the slope of the limit's own tangent (across its normal
// and the Y axis), within a bracket and bisected where a step strays. The x, y hue and
// the slopes of the points found last start the next, so a ring of nearby hues takes two
// or three limit points each. `limit_at` gives the limit at an x, y hue angle from 0 to
// 360.
class LabHueSearch {
 public:
  explicit LabHueSearch(const ExtendedTristimulus& white) : white_(white) {}

  // A stretch of x, y hues from `low` to `high` (unwrapped) over which h_ab passes the
  // angle sought once, rising or, where the limit folds back in a*, b*, falling; with a
  // first guess inside it, or NaN for none.
  struct Stretch {
    extended low;
    extended high;
    bool rising;
    extended guess;
  };

  // The limit point at the CIELAB hue: within the stretch where one is given, else
  // nearest the last point found.
  template <typename LimitAt>
  LabHuePoint find(LimitAt&& limit_at, extended lab_degrees, const Stretch* within = nullptr);

 private:
  struct Trial {
    LabHuePoint found;
    extended off;    // its h_ab less the one sought, within −180 to 180 degrees
    extended slope;  // How a* and b* move with X and Z at a colour of a fixed Y (with its CIELAB values
// against the white): 500·f′(X/Xn)/Xn and −200·f′(Z/Zn)/Zn, f′ from the values of f
// that a*, b* and L* hold, so that no cube root is taken again.
struct LabRates {
  extended a_per_X;
  extended b_per_Z;
};
LabRates lab_rates(const ExtendedTristimulus& colour, const Cielab& lab, const ExtendedTristimulus& white);

// d(x, y hue)/d(h_ab) along the limit there; not finite where unknown
  };
  template <typename LimitAt>
  Trial tried(LimitAt& limit_at, extended xy_degrees, extended lab_degrees) const;

  // The x, y hue angle whose ray leaves the grey at the CIELAB hue, to first order:
  // where the search starts with nothing found before.
  extended first_guess(extended lab_degrees) const;

  ExtendedTristimulus white_;
  int seen_ = 0;           // how many points have been found, up to 2
  extended last_xy_ = 0;   // unwrapped: the x, y hue angle of the last point found
  extended last_lab_ = 0;  // its h_ab
  extended slope_ = 1;     // d(x, y hue)/d(h_ab) there
  extended bend_ = 0;      // how that slope changed from the point before, per degree of h_ab
};

// The searches stop where h_ab is within this of the angle sought, or where the bracket
// of x, y hues has closed to its last bits.
inline constexpr extended lab_hue_tolerance_deg = 1e-9L;

template <typename LimitAt>
LabHueSearch::Trial LabHueSearch::tried(LimitAt& limit_at, extended xy_degrees, extended lab_degrees) const {
  extended turned = std::fmod(xy_degrees, extended{360});
  if (turned < 0) turned += 360;
  LimitPoint point = limit_at(turned);
  const Cielab lab = cielab(point.colour, white_);
  const extended off = std::remainder(hue_angle_of(lab) - lab_degrees, extended{360});
  const extended slope = xy_per_lab_turn(point, lab, white_);
  return {{std::move(point), turned, lab}, off, slope};
}

template <typename LimitAt>
LabHuePoint LabHueSearch::find(LimitAt&& limit_at, extended lab_degrees, const Stretch* within) {
  // The x, y hues are unwrapped around the start, so the bracket never spans 0°.
  extended x = first_guess(lab_degrees);
  if (seen_ > 0) {
    const extended turn = std::remainder(lab_degrees - last_lab_, extended{360});
    x = last_xy_ + turn * slope_ + (seen_ > 1 ? turn * turn * bend_ / 2 : 0);
  }
  extended low = -std::numeric_limits<extended>::infinity();
  extended high = std::numeric_limits<extended>::infinity();
  bool rising = true;
  if (within != nullptr) {
    low = within->low;
    high = within->high;
    rising = within->rising;
    if (within->guess > low && within->guess < high) {
      x = within->guess;
    } else {
      x = last_xy_ + std::remainder(x - last_xy_, extended{360});
      const extended shift = 360 * std::floor((x - low) / 360);
      x = x - shift > low && x - shift < high ? x - shift : low + (high - low) / 2;
    }
  }
  std::optional<Trial> best;
  extended best_x = x;
  for (int step = 0; step < 200; ++step) {
    Trial t = tried(limit_at, x, lab_degrees);
    const bool better = !best || std::abs(t.off) < std::abs(best->off);
    if (better) best_x = x;
    // Where h_ab falls with the x, y hue, it lies above the angle sought at the low end.
    ((t.off < 0) == rising ? low : high) = x;
    const extended width = high - low;
    const bool bracketed = std::isfinite(width);
    const bool slope_known = std::isfinite(t.slope) && (t.slope > 0) == rising;
    const extended next = slope_known ? x - t.off * t.slope : rising ? x - t.off * slope_ : low + width / 2;
    if (better) best = std::move(t);
    if (std::abs(best->off) <= lab_hue_tolerance_deg) break;
    if (bracketed && width <= 8 * std::numeric_limits<extended>::epsilon() * (std::abs(low) + std::abs(high))) break;
    // Outside the bracket, or not closing it fast enough where the limit has a kink: the middle.
    const bool inside = next > low && next < high && std::isfinite(next);
    x = bracketed && (!inside || step > 8) ? low + width / 2 : next;
    if (!std::isfinite(x)) x = best_x + (best->off < 0 ? 1 : -1);
  }
  const extended found_lab = lab_degrees + best->off;
  const bool slope_known = std::isfinite(best->slope) && best->slope > 0;
  const extended slope = slope_known ? best->slope : slope_;
  const extended apart = std::remainder(found_lab - last_lab_, extended{360});
  bend_ = seen_ > 0 && apart != 0 && slope_known ? (slope - slope_) / apart : 0;
  seen_ = std::min(seen_ + 1, 2);
  last_xy_ = best_x;
  last_lab_ = found_lab;
  slope_ = slope;
  return std::move(best->found);
}

}  // namespace optcolour::colour
