#include "colour/limit_point.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "colour/hue_ray.hpp"
#include "colour/limit_face.hpp"
#include "colour/monotone_root.hpp"
#include "colour/tristimulus_vectors.hpp"

namespace optcolour::colour {
namespace {

constexpr extended epsilon = std::numeric_limits<extended>::epsilon();

// How far the two-transition normal w(from) × w(to) may lie from the exact one, in units
// of |w(from)|·|w(to)|, when its sign along the spectrum is checked: each component is a
// difference of two products (within 2ε of that size), w at the edges is interpolated on
// its piece (a few ε more), and the edges are solved to their last bits (w moves by a few
// ε of itself for an ulp of the edge where w is not steep). 64ε is some four times their
// sum, and still far below the 16 ulps of a double by which the screen passes the samples
// whose sign is plain.
constexpr extended edge_normal_rounding = 64 * epsilon;

// The first step outward of the two roots of the refinement where no point lies on one
// side yet (steps of reach, 2·reach, … from the start). The direction ψ is an angle within
// ±π/2 that starts from a neighbour's or the two-transition normal, near the answer: 0.1
// radian is a small share of the range, and doubling covers all of it in five steps. The
// tilt μ (the normal's Y part for a unit part across Y) starts where the last point's
// slope puts it: an eighth, exact in binary, is some 7° of tilt, and doubling passes 83°
// in six steps and 89° in nine.
constexpr extended direction_reach = 0.1;
constexpr extended tilt_reach = extended{1} / 8;

// How closely the refinement puts the optimal colour on the ray: its luminance and its
// offset across the ray, in X, Y, Z (the white has Y = 100), within 1e-13 of the ray's
// luminance. Rounding leaves up to some 1e-14 in the sums of many bands (seventy edges
// where n·w wavers about 0 beyond 700 nm), and Newton's last step lands far below it.
extended tolerance_at(extended Y) { return 1e-13L * Y + 1e-16L; }

extended length(const ExtendedTristimulus& v) { return std::sqrt(dot(v, v)); }

// The normal of the plane through the weighted functions at both edges, and the size of
// the product it is made of, which bounds its rounding. Edges on one 1-nm piece span
// that piece's plane.
struct EdgeNormal {
  ExtendedTristimulus normal;
  extended size;
};
EdgeNormal edge_normal(const ObjectColourSolid& solid, extended from, extended to) {
  const auto piece = [&](extended nm) {
    const auto i = static_cast<std::size_t>(std::floor(nm - solid.first_nm()));
    return std::min(i, solid.sample_count() - 2);
  };
  if (piece(from) == piece(to)) {
    const ExtendedTristimulus& a = solid.sample(piece(from));
    const ExtendedTristimulus& b = solid.sample(piece(from) + 1);
    return {cross(a, b), length(a) * length(b)};
  }
  const ExtendedTristimulus a = solid.at(from);
  const ExtendedTristimulus b = solid.at(to);
  return {cross(a, b), length(a) * length(b)};
}

// The normal of the limit point on the ray, found on the section of the solid at the
// ray's luminance: for each direction ν across the Y axis, the normal n = ν + μ·(0, 1, 0)
// whose optimal colour has that luminance (μ unique: the luminance of p(n) grows with
// μ), and among the directions ν = cos ψ·u + sin ψ·v (u along the ray, v across it) the
// one whose colour lies on the ray (its offset across the ray grows with ψ). Both are
// roots of nondecreasing functions, found by Newton's method inside brackets, with the
// slopes from the support's curvature C: dp = C·dn, and along the section μ follows ψ
// so that the luminance stays.
class Refinement {
 public:
  Refinement(const ObjectColourSolid& solid, const HueRay& ray)
      : solid_(solid),
        ray_(ray),
        u_((1 / length(ray.direction)) * ray.direction),
        v_(cross(u_, up_)),
        tolerance_(tolerance_at(ray.grey.Y)) {}

  LimitPoint from(const ExtendedTristimulus& start) {
    const extended along = dot(start, u_);
    const extended across = dot(start, v_);
    const extended flat = std::hypot(along, across);
    psi_ = along > 0 ? std::atan(across / along) : 0;
    mu_ = flat > 0 && along > 0 ? dot(start, up_) / flat : 0;
    constexpr extended quarter = std::numbers::pi_v<extended> / 2;
    extended psi = psi_;
    // The last offsets found with a loose luminance: once the point is found, its
    // luminance to the last digits, and the offset once more from there where that moved it.
    for (int again = 0; again < 3; ++again) {
      psi = rising_root([&](extended angle) { return offset_at(angle); }, psi, -quarter, quarter, direction_reach,
                        tolerance_);
      if (psi == psi_ && std::abs(here_.colour.Y - ray_.grey.Y) <= tolerance_) break;
      offset_ = 0;
      offset_at(psi);
      if (std::abs(dot(here_.colour - ray_.grey, v_)) <= tolerance_) break;
    }
    const extended offset = dot(here_.colour - ray_.grey, v_);
    const ExtendedTristimulus normal = normal_at(psi, mu_);
    // Both roots end at a jump where the ray meets a flat face of the solid.
    if (std::abs(offset) > tolerance_ || std::abs(here_.colour.Y - ray_.grey.Y) > tolerance_) {
      if (auto on_face = face_limit(solid_, ray_, normal, here_.bands)) return std::move(*on_face);
    }
    return {solid_.colour_of(here_.bands), here_.bands, here_.transitions, normal, true};
  }

 private:
  ExtendedTristimulus flat_normal(extended psi) const { return std::cos(psi) * u_ + std::sin(psi) * v_; }
  ExtendedTristimulus normal_at(extended psi, extended mu) const { return flat_normal(psi) + mu * up_; }

  extended curvature(const ExtendedTristimulus& x, const ExtendedTristimulus& y) const {
    const extended a[3] = {x.X, x.Y, x.Z};
    const extended b[3] = {y.X, y.Y, y.Z};
    extended total = 0;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) total += a[r] * here_.curvature[r][c] * b[c];
    }
    return total;
  }

  // The luminance of p(ν + μ·up) above the ray's, and its slope in μ.
  RisingValue luminance_at(const ExtendedTristimulus& flat, extended mu) {
    solid_.support(flat + mu * up_, here_);
    mu_here_ = mu;
    return {here_.colour.Y - ray_.grey.Y, curvature(up_, up_)};
  }

  // The offset across the ray of the section's colour whose normal points at ψ, and its
  // slope in ψ; leaves here_ at that colour and psi_, mu_ at its normal. μ starts where
  // the last point's slope puts it.
  RisingValue offset_at(extended psi) {
    const ExtendedTristimulus flat = flat_normal(psi);
    const extended guess = mu_ + follow_ * (psi - psi_);
    // Far from the ray the luminance need not be found to the last digits: to a millionth
    // of the last offset, which moves the offset by far less than it is.
    const extended loose = std::max(tolerance_, offset_ * extended{1e-6});
    mu_ = rising_root([&](extended mu) { return luminance_at(flat, mu); }, guess, -infinity, infinity, tilt_reach,
                      loose);
    if (mu_ != mu_here_) luminance_at(flat, mu_);
    psi_ = psi;
    const ExtendedTristimulus turn = std::cos(psi) * v_ - std::sin(psi) * u_;
    const extended up_up = curvature(up_, up_);
    follow_ = up_up > 0 ? -curvature(up_, turn) / up_up : 0;
    const ExtendedTristimulus moved = turn + follow_ * up_;
    const extended offset = dot(here_.colour - ray_.grey, v_);
    offset_ = std::abs(offset);
    return {offset, curvature(v_, moved)};
  }

  static constexpr extended infinity = std::numeric_limits<extended>::infinity();

  const ObjectColourSolid& solid_;
  const HueRay& ray_;
  const ExtendedTristimulus u_;
  const ExtendedTristimulus up_{0, 1, 0};  // the ray has no Y part
  const ExtendedTristimulus v_;
  const extended tolerance_;
  // The normal of the last point of the section, how μ follows ψ there, and the μ whose
  // support here_ holds.
  extended psi_ = 0;
  extended mu_ = 0;
  extended follow_ = 0;
  extended mu_here_ = 0;
  extended offset_ = 0;  // the size of the last offset, 0 at the start: the first luminance exact
  Support here_;
};

}  // namespace

LimitPoint limit_point(const ObjectColourSolid& solid, const HueRay& ray, const TwoTransitionColour& start,
                       const ExtendedTristimulus* near) {
  EdgeNormal n = edge_normal(solid, start.from, start.to);
  if (dot(n.normal, ray.direction) < 0) n.normal = extended{-1} * n.normal;
  std::vector<Band> bands = bands_of(solid, start);
  if (solid.positive_on(n.normal, bands, edge_normal_rounding * n.size)) {
    const int transitions = solid.transitions_of(bands);
    return {start.colour, std::move(bands), transitions, n.normal, false};
  }
  return Refinement(solid, ray).from(near != nullptr ? *near : n.normal);
}

}  // namespace optcolour::colour
