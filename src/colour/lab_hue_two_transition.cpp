#include "colour/lab_hue_two_transition.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "colour/cielab.hpp"
#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"
#include "colour/tristimulus_vectors.hpp"
#include "colour/two_transition.hpp"

namespace optcolour::colour {
namespace {

// The solve ends where h_ab is a tenth of the searches' tolerance from the hue, or
// the bracket has closed to its last bits; Newton's steps in the edge land far inside it.
constexpr extended tolerance = lab_hue_tolerance_deg / 10;

extended xy_degrees_of(const ExtendedTristimulus& colour, const ExtendedTristimulus& white) {
  const ExtendedChromaticity c = chromaticity_of(colour);
  const ExtendedChromaticity w = chromaticity_of(white);
  const extended degrees = std::atan2(c.y - w.y, c.x - w.x) * (180 / std::numbers::pi_v<extended>);
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

TwoTransitionHue::TwoTransitionHue(const ObjectColourSolid& solid, extended Y)
    : solid_(solid), complement_(Y > 50), Y_(complement_ ? 100 - Y : Y) {}

std::optional<TwoTransitionHue::Edge> TwoTransitionHue::edge_of(const LimitPoint& point) const {
  if (point.refined) return std::nullopt;
  const ExtendedTristimulus& white = solid_.white();
  const LimitPoint low = complement_ ? complement_of(solid_, point) : point;
  const std::vector<Band>& bands = low.bands;
  TwoTransitionColour colour{0, 0, false, low.colour};
  if (bands.size() == 1) {
    colour.from = bands[0].from;
    colour.to = bands[0].to;
  } else if (bands.size() == 2 && bands[0].from == solid_.first_nm() && bands[1].to == solid_.last_nm()) {
    // A band that wraps past the spectrum's end, from the second on.
    colour = {bands[1].from, bands[0].to, true, low.colour};
  } else {
    return std::nullopt;
  }
  const Trial t = tried(colour, 0);
  return Edge{colour.from, hue_angle_of(cielab(point.colour, white)), 1 / t.slope};
}

extended TwoTransitionHue::wrapped(extended from) const {
  const extended span = solid_.last_nm() - solid_.first_nm();
  const extended turned = std::fmod(from - solid_.first_nm(), span);
  return solid_.first_nm() + (turned < 0 ? turned + span : turned);
}

TwoTransitionHue::Trial TwoTransitionHue::tried(TwoTransitionColour colour, extended lab_degrees) const {
  const ExtendedTristimulus& white = solid_.white();
  ExtendedTristimulus motion{0, 0, 0};
  const bool moves = motion_of(solid_, colour, motion);
  const ExtendedTristimulus P = complement_ ? white - colour.colour : colour.colour;
  if (complement_) motion = extended{-1} * motion;
  const Cielab lab = cielab(P, white);
  const extended off = std::remainder(hue_angle_of(lab) - lab_degrees, extended{360});
  // The turn of a*, b* as the edge moves (Y stays).
  const LabRates rates = lab_rates(P, lab, white);
  const extended da = rates.a_per_X * motion.X;
  const extended db = rates.b_per_Z * motion.Z;
  const extended slope = (lab.a * db - lab.b * da) / (lab.a * lab.a + lab.b * lab.b) * (180 / std::numbers::pi_v<extended>);
  return {std::move(colour), off, moves ? slope : std::numeric_limits<extended>::quiet_NaN()};
}

std::optional<LabHuePoint> TwoTransitionHue::between(const Edge& low_end, const Edge& high_end,
                                                     extended lab_degrees) const {
  // The edges unwrapped the short way round the spectrum, which the colours close on.
  const extended span = solid_.last_nm() - solid_.first_nm();
  extended low = low_end.from;
  extended high = low + std::remainder(high_end.from - low, span);
  extended low_off = std::remainder(low_end.lab_degrees - lab_degrees, extended{360});
  const extended high_off = std::remainder(high_end.lab_degrees - lab_degrees, extended{360});
  if (!((low_off < 0) != (high_off < 0)) || std::abs(low_off - high_off) > 90) return std::nullopt;
  // The edge as a cubic in h_ab through both ends with their slopes first (straight
  // between them where a slope is unknown), then Newton's steps, kept inside the bracket.
  const extended turn = high_off - low_off;
  const extended t = -low_off / turn;
  extended x = low + t * (high - low);
  if (std::isfinite(low_end.per_degree) && std::isfinite(high_end.per_degree)) {
    x = low + t * t * (3 - 2 * t) * (high - low) +
        (t * (1 - t) * (1 - t) * low_end.per_degree + t * t * (t - 1) * high_end.per_degree) * turn;
  }
  std::optional<Trial> found;
  for (int step = 0; step < 60; ++step) {
    if (!(std::abs(x - low) < std::abs(high - low) && std::abs(x - high) < std::abs(high - low))) {
      x = low + (high - low) / 2;
    }
    found = tried(two_transition_colour(solid_, Y_, wrapped(x)), lab_degrees);
    const extended off = found->off;
    if (std::abs(off) <= tolerance) break;
    if ((off < 0) == (low_off < 0)) {
      low = x;
      low_off = off;
    } else {
      high = x;
    }
    if (std::abs(high - low) <= 8 * std::numeric_limits<extended>::epsilon() * std::abs(low)) break;
    const extended next = x - off / found->slope;
    x = std::isfinite(next) ? next : low + (high - low) / 2;
  }
  // The colour found is the limit where limit_point() takes it as it is, on its own ray.
  const TwoTransitionColour& colour = found->colour;
  const extended ray_degrees = xy_degrees_of(colour.colour, solid_.white());
  const LimitPoint point = limit_point(solid_, hue_ray(solid_.white(), Y_, ray_degrees), colour);
  if (point.refined) return std::nullopt;
  LimitPoint limit = complement_ ? complement_of(solid_, point) : point;
  const Cielab lab = cielab(limit.colour, solid_.white());
  if (!(std::abs(std::remainder(hue_angle_of(lab) - lab_degrees, extended{360})) <= lab_hue_tolerance_deg)) {
    return std::nullopt;
  }
  return LabHuePoint{std::move(limit), complement_ ? opposite_hue(ray_degrees) : ray_degrees, lab};
}

}  // namespace optcolour::colour
