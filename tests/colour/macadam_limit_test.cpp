// The MacAdam limits on the CIE functions, checked against what defines a point of the
// border rather than against the code's own numbers: its bands integrated by the CIE
// room's separate integrals, the sign of n·w along the spectrum, random reflectances that
// must not reach beyond it, and the classic two-transition colours that must not either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "cie/built_in_illuminants.hpp"
#include "cie/observer.hpp"
#include "colour/hue_ray.hpp"
#include "colour/limit_finder.hpp"
#include "colour/limit_locus.hpp"
#include "colour/object_colour_solid.hpp"
#include "colour/tristimulus_vectors.hpp"
#include "colour/two_transition_section.hpp"
#include "weighted_integrals.hpp"

namespace optcolour::colour {
namespace {

constexpr extended pi = std::numbers::pi_v<extended>;

struct BasisCase {
  std::string observer;
  std::string illuminant;
};

std::string name_of(const BasisCase& c) { return c.observer + "/" + c.illuminant; }

std::unique_ptr<const cie::CieBasis> basis_of(const BasisCase& c) {
  return cie::built_in_basis(cie::observer_of(c.observer), c.illuminant);
}

// The table of bases: every observer under every built-in illuminant.
std::vector<BasisCase> every_built_in_basis() {
  std::vector<BasisCase> cases;
  for (const cie::Observer& observer : cie::observers()) {
    for (const auto& built_in : cie::built_in_illuminants()) {
      cases.push_back({std::string(observer.name), std::string(built_in.name)});
    }
  }
  return cases;
}

// The second integrator of a basis, made once for each (a basis's table name is its
// observer and illuminant).
const test::WeightedIntegrals& integrals_of(const cie::CieBasis& basis) {
  static std::map<std::string, test::WeightedIntegrals, std::less<>> made;
  const std::string_view name = basis.facts().table_name;
  if (const auto found = made.find(name); found != made.end()) return found->second;
  return made.emplace(std::string(name), test::WeightedIntegrals(basis)).first->second;
}

// The colour of the bands by a second integrator, the CIE's unscaled sums with
// k = 100/∫S·ȳ applied at the end.
ExtendedTristimulus integral_of(const cie::CieBasis& basis, const std::vector<Band>& bands) {
  const test::WeightedIntegrals& integrals = integrals_of(basis);
  const extended k = 100 / integrals.whole().Y;
  ExtendedTristimulus total{0, 0, 0};
  for (const Band& band : bands) total = total + k * (integrals.up_to(band.to) - integrals.up_to(band.from));
  return total;
}

// The weighted functions at a wavelength, straight between the second integrator's samples.
ExtendedTristimulus weighted_at(const cie::CieBasis& basis, extended nm) {
  const test::WeightedIntegrals& integrals = integrals_of(basis);
  const int first_nm = basis.observer().grid().first_nm;
  const std::size_t last_piece = basis.spectrum().size() - 2;
  const auto i = std::min<std::size_t>(static_cast<std::size_t>(nm - first_nm), last_piece);
  const extended u = nm - first_nm - static_cast<extended>(i);
  return integrals.sample(i) + u * (integrals.sample(i + 1) - integrals.sample(i));
}

bool reflects(const std::vector<Band>& bands, extended nm) {
  for (const Band& band : bands) {
    if (band.from <= nm && nm <= band.to) return true;
  }
  return false;
}

// The largest share of |n|·|w| by which n·w has the wrong sign, every 0.1 nm away from
// the edges: positive on the bands, negative off them. Below rounding, the bands are
// exactly where n·w > 0, so the colour is the optimal colour of n: n·p = h(n).
extended worst_sign(const cie::CieBasis& basis, const ExtendedTristimulus& n, const std::vector<Band>& bands) {
  extended worst = 0;
  for (extended nm = basis.observer().grid().first_nm; nm <= 830; nm += 0.1L) {
    bool near_edge = false;
    for (const Band& band : bands) near_edge = near_edge || std::abs(nm - band.from) < 1e-3L || std::abs(nm - band.to) < 1e-3L;
    if (near_edge) continue;
    const ExtendedTristimulus w = weighted_at(basis, nm);
    const extended share = dot(n, w) / std::sqrt(dot(n, n) * dot(w, w));
    worst = std::max(worst, reflects(bands, nm) ? -share : share);
  }
  return worst;
}

// A colour's hue angle around the white point, 0 to 360 degrees.
extended hue_degrees(const ExtendedTristimulus& colour, const ExtendedTristimulus& white) {
  const ExtendedChromaticity c = chromaticity_of(colour);
  const ExtendedChromaticity w = chromaticity_of(white);
  const extended degrees = std::atan2(c.y - w.y, c.x - w.x) * (180 / pi);
  return degrees < 0 ? degrees + 360 : degrees;
}

extended from_white(const ExtendedTristimulus& colour, const ExtendedTristimulus& white) {
  const ExtendedChromaticity c = chromaticity_of(colour);
  const ExtendedChromaticity w = chromaticity_of(white);
  return std::hypot(c.x - w.x, c.y - w.y);
}

// The support function and the band sums by hand on two pieces: w goes from (1, 1, 0)
// to (−1, 1, 0) and stays, scaled by k = 50 so that Y totals 100. n = (1, 0, 0) changes
// sign half way along the first piece: the band [0, 0.5], whose X is the triangle of
// height 50 and width 0.5.
TEST(ObjectColourSolid, SupportAndSumsOnTwoPiecesByHand) {
  const ExtendedTristimulus samples[] = {{1, 1, 0}, {-1, 1, 0}, {-1, 1, 0}};
  const ObjectColourSolid solid(samples, 0);
  EXPECT_EQ(solid.white().Y, 100);
  Support found;
  solid.support({1, 0, 0}, found);
  ASSERT_EQ(found.bands.size(), 1u);
  EXPECT_EQ(found.bands[0].from, 0);
  EXPECT_EQ(found.bands[0].to, 0.5L);
  EXPECT_EQ(found.transitions, 1);
  EXPECT_EQ(found.height, 12.5);
  EXPECT_EQ(found.colour.X, 12.5);
  EXPECT_EQ(found.colour.Y, 25);
  EXPECT_EQ(solid.reaching(25), 0.5L);
  EXPECT_EQ(solid.reaching(75), 1.5L);
  EXPECT_EQ(solid.colour_of(std::vector<Band>{{0.5L, 1.5L}}).Y, 50);
}

// Y grows as the square of the wavelength on a piece whose ȳ rises from 0: the quadratic
// is solved, not interpolated.
TEST(ObjectColourSolid, ReachingSolvesTheCumulativeQuadratic) {
  const ExtendedTristimulus samples[] = {{0, 0, 0}, {0, 2, 0}};
  const ObjectColourSolid solid(samples, 400);
  EXPECT_EQ(solid.reaching(25), 400.5L);
  EXPECT_NEAR(static_cast<double>(solid.reaching(50)), 400 + std::sqrt(0.5), 1e-15);
  EXPECT_EQ(solid.reaching(0), 400);
  EXPECT_EQ(solid.reaching(100), 401);
}

// Round trip: a band (band-pass) or a gap (band-stop) between random edges, on every
// built-in basis, has a colour; where that colour is on the border (its normal
// w(λ1) × w(λ2) changes sign only at its edges), the limit at its luminance factor and
// hue angle reflects the same bands. The edges lie in 380–700 nm: beyond, the
// chromaticity of the spectrum stands still, and a colour no longer fixes its edge
// there (bands ending at 771 and at 786 nm give the same colour to 1e-12); nor where
// the lamp gives no light (the LEDs below 385 nm), so they lie from a nanometre after
// its first light on.
TEST(LimitRoundTrip, BandsOnTheBorderAreFoundAgainAtTheirLuminanceAndHue) {
  std::mt19937_64 random(19);
  for (const BasisCase& c : every_built_in_basis()) {
    SCOPED_TRACE(name_of(c));
    const auto basis = basis_of(c);
    const std::vector<double>& spectrum = basis->spectrum();
    const auto dark = static_cast<int>(std::find_if(spectrum.begin(), spectrum.end(), [](double S) { return S > 0; }) -
                                       spectrum.begin());
    std::uniform_real_distribution<double> edge(std::max(380, basis->observer().grid().first_nm + dark + 1), 700);
    const ObjectColourSolid& solid = *basis->object_colours();
    int found_again = 0;
    for (int trial = 0; trial < 40; ++trial) {
      extended a = edge(random);
      extended b = edge(random);
      if (a > b) std::swap(a, b);
      const bool stop = trial % 2 == 1;
      const extended first_nm = basis->observer().grid().first_nm;
      const std::vector<Band> bands = stop ? std::vector<Band>{{first_nm, a}, {b, 830}} : std::vector<Band>{{a, b}};
      const ExtendedTristimulus colour = integral_of(*basis, bands);
      if (!(colour.Y > 0.5L && colour.Y < 99.5L)) continue;
      ExtendedTristimulus n = cross(weighted_at(*basis, a), weighted_at(*basis, b));
      if (dot(n, weighted_at(*basis, stop ? a - 0.5L : (a + b) / 2)) < 0) n = extended{-1} * n;
      if (worst_sign(*basis, n, bands) > 0) continue;
      ++found_again;
      const LimitPoint limit = limit_at(solid, colour.Y, hue_degrees(colour, solid.white()));
      ASSERT_EQ(limit.bands.size(), bands.size()) << static_cast<double>(a) << " " << static_cast<double>(b);
      for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(limit.bands[i].from), static_cast<double>(bands[i].from), 1e-6);
        EXPECT_NEAR(static_cast<double>(limit.bands[i].to), static_cast<double>(bands[i].to), 1e-6);
      }
    }
    EXPECT_GE(found_again, 10);
  }
}

struct LocusCase {
  BasisCase basis;
  double Y;
};

void PrintTo(const LocusCase& c, std::ostream* out) { *out << name_of(c.basis) << " Y " << c.Y; }

class LimitLoci : public ::testing::TestWithParam<LocusCase> {};

// Every point of a locus: the requested luminance factor and hue angle; the integral of
// its own bands; the bands exactly where n·w > 0 (so n·p = h(n): on the border), and no
// random reflectance beyond n·p; never inside the two-transition curve; the locus convex.
TEST_P(LimitLoci, EveryPointIsOnTheBorderAtItsLuminanceAndHue) {
  const LocusCase& c = GetParam();
  const auto basis = basis_of(c.basis);
  const ObjectColourSolid& solid = *basis->object_colours();
  const ExtendedTristimulus white = solid.white();
  constexpr int count = 72;
  const std::vector<LimitPoint> locus = limit_locus(solid, c.Y, count);
  const TwoTransitionSection classic(solid, c.Y, 470);
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> edge(360, 830);
  std::vector<std::vector<Band>> reflectances;
  for (int r = 0; r < 200; ++r) {
    std::vector<double> edges(2 * (1 + r % 3));
    for (double& e : edges) e = edge(random);
    std::sort(edges.begin(), edges.end());
    std::vector<Band> bands;
    for (std::size_t i = 0; i < edges.size(); i += 2) bands.push_back({edges[i], edges[i + 1]});
    reflectances.push_back(bands);
  }
  for (int j = 0; j < count; ++j) {
    const LimitPoint& point = locus[static_cast<std::size_t>(j)];
    const extended degrees = LimitLocus::hue_of(j, count);
    SCOPED_TRACE(static_cast<double>(degrees));
    EXPECT_NEAR(static_cast<double>(point.colour.Y), c.Y, 1e-9 * c.Y);
    const ExtendedTristimulus integrated = integral_of(*basis, point.bands);
    EXPECT_NEAR(static_cast<double>(integrated.X), static_cast<double>(point.colour.X), 1e-9);
    EXPECT_NEAR(static_cast<double>(integrated.Y), static_cast<double>(point.colour.Y), 1e-9);
    EXPECT_NEAR(static_cast<double>(integrated.Z), static_cast<double>(point.colour.Z), 1e-9);
    const extended off = std::abs(hue_degrees(point.colour, white) - degrees);
    EXPECT_LT(static_cast<double>(std::min(off, 360 - off)), 1e-9);
    EXPECT_EQ(point.transitions, solid.transitions_of(point.bands));
    EXPECT_LT(static_cast<double>(worst_sign(*basis, point.normal, point.bands)), 1e-12);
    const extended reach = dot(point.normal, point.colour);
    for (const std::vector<Band>& bands : reflectances) {
      ASSERT_LE(static_cast<double>(dot(point.normal, integral_of(*basis, bands)) - reach),
                1e-12 * static_cast<double>(std::abs(reach)));
    }
    const TwoTransitionColour two = classic.at_hue(hue_ray(white, c.Y, degrees));
    EXPECT_LE(static_cast<double>(from_white(two.colour, white) - from_white(point.colour, white)), 1e-12);
  }
  // Convex: every corner of the closed locus turns the same way.
  for (int j = 0; j < count; ++j) {
    const ExtendedChromaticity a = chromaticity_of(locus[static_cast<std::size_t>(j)].colour);
    const ExtendedChromaticity b = chromaticity_of(locus[static_cast<std::size_t>((j + 1) % count)].colour);
    const ExtendedChromaticity d = chromaticity_of(locus[static_cast<std::size_t>((j + 2) % count)].colour);
    EXPECT_GE(static_cast<double>((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x)), -1e-15) << j;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bases, LimitLoci,
    ::testing::Values(LocusCase{{"1931", "C"}, 1}, LocusCase{{"1931", "C"}, 5},
                      LocusCase{{"1931", "C"}, 10}, LocusCase{{"1931", "C"}, 50},
                      LocusCase{{"1931", "C"}, 95}, LocusCase{{"1931", "E"}, 30},
                      LocusCase{{"1931", "D65"}, 0.1},
                      LocusCase{{"1931", "F11"}, 5},
                      LocusCase{{"1964", "F11"}, 50},
                      LocusCase{{"1964", "D65"}, 0.5},
                      LocusCase{{"1964", "A"}, 99.9}, LocusCase{{"2015-2", "D65"}, 5},
                      LocusCase{{"2015-2", "LED-B1"}, 50}, LocusCase{{"2015-10", "FL3.8"}, 20},
                      LocusCase{{"2015-10", "HP1"}, 90}));

// At half the white every colour's complement (the white minus it) has the same
// luminance: the limit is symmetric through the grey, each point's complement the point
// at the opposite hue, reflecting what the other does not.
TEST(LimitLoci, AtHalfTheWhiteEachPointsComplementIsTheOppositePoint) {
  for (const BasisCase& c : {BasisCase{"1931", "C"}, BasisCase{"1964", "D65"}}) {
    SCOPED_TRACE(name_of(c));
    const auto basis = basis_of(c);
    const ObjectColourSolid& solid = *basis->object_colours();
    const std::vector<LimitPoint> locus = limit_locus(solid, 50, 72);
    for (std::size_t j = 0; j < 36; ++j) {
      const LimitPoint& p = locus[j];
      const LimitPoint& q = locus[j + 36];
      for (const auto& [a, b, w] : {std::tuple{p.colour.X, q.colour.X, solid.white().X},
                                    std::tuple{p.colour.Y, q.colour.Y, solid.white().Y},
                                    std::tuple{p.colour.Z, q.colour.Z, solid.white().Z}}) {
        EXPECT_NEAR(static_cast<double>(a + b), static_cast<double>(w), 1e-9) << j;
      }
      for (extended nm = 360.25L; nm < 830; nm += 0.5L) {
        bool near_edge = false;
        for (const Band& band : p.bands) near_edge = near_edge || std::abs(nm - band.from) < 1e-6L || std::abs(nm - band.to) < 1e-6L;
        if (!near_edge) {
          ASSERT_NE(reflects(p.bands, nm), reflects(q.bands, nm)) << j << " at " << static_cast<double>(nm);
        }
      }
    }
  }
}

// Where the ray meets a flat face of the solid (a normal with n·w = 0 on a whole 1-nm
// piece, whose reflectance there is free), the limit reflects the part of that piece
// that puts it on the ray: a band inside the piece, no sliver of a band beside it.
TEST(LimitLoci, OnAFlatFaceTheLimitReflectsABandInsideThePiece) {
  const struct {
    BasisCase basis;
    double Y;
    double degrees;
    int transitions;
  } cases[] = {
      {{"1964", "D65"}, 0.5, 197, 4},
      {{"1931", "F11"}, 5, 346, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(name_of(c.basis));
    const auto basis = basis_of(c.basis);
    const ObjectColourSolid& solid = *basis->object_colours();
    LimitLocus locus(solid, c.Y);
    LimitPoint point{};
    for (int degrees = 0; degrees <= c.degrees; ++degrees) point = locus.point_at(degrees);
    EXPECT_NEAR(static_cast<double>(point.colour.Y), c.Y, 1e-9 * c.Y);
    const extended off = std::abs(hue_degrees(point.colour, solid.white()) - c.degrees);
    EXPECT_LT(static_cast<double>(off), 1e-9);
    const ExtendedTristimulus integrated = integral_of(*basis, point.bands);
    EXPECT_NEAR(static_cast<double>(integrated.X), static_cast<double>(point.colour.X), 1e-9);
    EXPECT_NEAR(static_cast<double>(integrated.Z), static_cast<double>(point.colour.Z), 1e-9);
    EXPECT_LT(static_cast<double>(worst_sign(*basis, point.normal, point.bands)), 1e-12);
    EXPECT_EQ(point.transitions, c.transitions);
    bool inside_a_piece = false;
    for (const Band& band : point.bands) {
      EXPECT_GT(static_cast<double>(band.to - band.from), 1e-9);
      inside_a_piece = inside_a_piece ||
                       (std::floor(band.from) == std::floor(band.to) && band.from > std::floor(band.from));
    }
    EXPECT_TRUE(inside_a_piece);
  }
}

// The finder brackets a hue on the section of a nearby luminance; its points are those
// found on their own, to the tolerances they are found to: under the ladder's first rung,
// on and between rungs, at Y = 50 and above it (the complement), on every built-in basis.
TEST(LimitFinder, FindsThePointsFoundOnTheirOwn) {
  const double luminances[] = {0.001, 0.3, 0.5, 0.74, 0.76, 5, 12.3456, 49.99, 50, 50.01, 87.6, 99.9};
  std::mt19937_64 random(23);
  std::uniform_real_distribution<double> hue(0, 360);
  for (const BasisCase& c : every_built_in_basis()) {
    SCOPED_TRACE(name_of(c));
    const auto basis = basis_of(c);
    const ObjectColourSolid& solid = *basis->object_colours();
    LimitFinder finder(solid);
    for (const double Y : luminances) {
      for (int trial = 0; trial < 6; ++trial) {
        const extended degrees = hue(random);
        SCOPED_TRACE(std::to_string(Y) + " at " + std::to_string(static_cast<double>(degrees)));
        const LimitPoint alone = limit_at(solid, Y, degrees);
        const LimitPoint found = finder.at(Y, degrees);
        EXPECT_NEAR(static_cast<double>(found.colour.X), static_cast<double>(alone.colour.X), 1e-10 * Y);
        EXPECT_NEAR(static_cast<double>(found.colour.Y), static_cast<double>(alone.colour.Y), 1e-10 * Y);
        EXPECT_NEAR(static_cast<double>(found.colour.Z), static_cast<double>(alone.colour.Z), 1e-10 * Y);
        EXPECT_EQ(found.transitions, alone.transitions);
      }
    }
  }
}

// On the 1931 observer under C at Y = 5 the border of the reds needs four transitions:
// at 50° the limit reflects two bands, and lies beyond the two-transition colour there.
TEST(LimitLoci, FourTransitionsBoundTheYellowishRedsOf1931UnderCAtFivePercent) {
  const auto basis = basis_of({"1931", "C"});
  const ObjectColourSolid& solid = *basis->object_colours();
  const LimitPoint limit = limit_at(solid, 5, 50);
  EXPECT_EQ(limit.transitions, 4);
  EXPECT_EQ(limit.bands.size(), 2u);
  EXPECT_LT(static_cast<double>(worst_sign(*basis, limit.normal, limit.bands)), 1e-12);
  const TwoTransitionSection classic(solid, 5, 470);
  const extended beyond = from_white(limit.colour, solid.white()) - from_white(classic.at_hue(hue_ray(solid.white(), 5, 50)).colour, solid.white());
  EXPECT_GT(static_cast<double>(beyond), 1e-6);
}

}  // namespace
}  // namespace optcolour::colour
