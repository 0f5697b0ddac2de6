#include "colour/object_colour_solid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "cie/observer.hpp"

namespace optcolour::colour {
namespace {

struct Named {
  const char* observer;
  const char* illuminant;
};
// Every observer, under the flat spectrum and under a lamp whose power climbs steeply.
constexpr Named bases[] = {{"1931", "E"},   {"1931", "A"},    {"1964", "E"},    {"1964", "F11"},
                           {"2015-2", "E"}, {"2015-2", "A"}, {"2015-10", "E"}, {"2015-10", "D65"}};

// The inverse of the cumulative luminance is found on the right piece at every luminance
// where the search could go wrong: at each sample's sum (reached first at that sample,
// also where the sums stand still over a dark stretch), a hair above and below it, and
// halfway to the next.
TEST(ReachingTest, FindsTheFirstWavelengthWhoseSumReachesEachLuminance) {
  for (const Named& named : bases) {
    SCOPED_TRACE(std::string(named.observer) + " under " + named.illuminant);
    const auto basis = cie::built_in_basis(cie::observer_of(named.observer), named.illuminant);
    const ObjectColourSolid& solid = *basis->object_colours();
    std::vector<extended> luminances;
    std::vector<extended> sums;
    for (std::size_t k = 0; k < solid.sample_count(); ++k) {
      sums.push_back(solid.up_to(solid.first_nm() + static_cast<extended>(k)).Y);
    }
    for (std::size_t k = 1; k + 1 < sums.size(); ++k) {
      if (!(sums[k] > 0)) continue;
      luminances.push_back(sums[k]);
      luminances.push_back(std::nextafter(sums[k], extended{0}));
      luminances.push_back(std::nextafter(sums[k], extended{200}));
      luminances.push_back((sums[k] + sums[k + 1]) / 2);
    }
    for (const extended Y : luminances) {
      if (!(Y > 0 && Y < solid.white().Y)) continue;
      const extended nm = solid.reaching(Y);
      EXPECT_NEAR(static_cast<double>(solid.up_to(nm).Y), static_cast<double>(Y), 1e-12 * static_cast<double>(Y))
          << "Y " << static_cast<double>(Y);
      // The shortest wavelength lies on the piece that ends at the first sample reaching Y.
      std::size_t first = 0;
      while (sums[first] < Y) ++first;
      EXPECT_LE(nm, solid.first_nm() + static_cast<extended>(first)) << "Y " << static_cast<double>(Y);
      EXPECT_GE(nm, solid.first_nm() + static_cast<extended>(first - 1)) << "Y " << static_cast<double>(Y);
    }
  }
}

// A wavelength placed once on its piece serves every function that takes it with the
// bits it gives alone, also off the spectrum's ends, where a place must not be taken at
// its face value: before the start a band starts there, past the end it stops there.
TEST(PlaceTest, GivesWhatTheWavelengthGivesAloneEvenOffTheEnds) {
  for (const Named& named : bases) {
    SCOPED_TRACE(std::string(named.observer) + " under " + named.illuminant);
    const auto basis = cie::built_in_basis(cie::observer_of(named.observer), named.illuminant);
    const ObjectColourSolid& solid = *basis->object_colours();
    const extended first = solid.first_nm();
    const extended last = solid.last_nm();
    const std::vector<extended> wavelengths = {first - 5,
                                               first,
                                               std::nextafter(first, last),
                                               first + extended{1} / 3,
                                               first + 100,
                                               std::nextafter(first + 100, first),
                                               (first + last) / 2 + extended{0.1},
                                               std::nextafter(last, first),
                                               last,
                                               last + 5};
    const auto same = [](const ExtendedTristimulus& a, const ExtendedTristimulus& b) {
      return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
    };
    EXPECT_TRUE(same(solid.at(solid.place_of(first)), solid.sample(0)));
    EXPECT_TRUE(same(solid.at(solid.place_of(last)), solid.sample(solid.sample_count() - 1)));
    for (const extended a : wavelengths) {
      SCOPED_TRACE("a " + std::to_string(static_cast<double>(a)));
      const ObjectColourSolid::Place at_a = solid.place_of(a);
      EXPECT_EQ(solid.luminance_up_to(at_a), solid.up_to(a).Y);
      const extended clamped_a = std::max(a, first);
      EXPECT_EQ(solid.reaching_from(at_a, 3), solid.reaching_from(solid.place_of(clamped_a), 3));
      for (const extended b : wavelengths) {
        SCOPED_TRACE("b " + std::to_string(static_cast<double>(b)));
        const ExtendedTristimulus band = solid.between(at_a, solid.place_of(b));
        EXPECT_TRUE(same(band, solid.between(solid.place_of(clamped_a), solid.place_of(std::min(b, last)))));
        if (!(b > a)) {
          EXPECT_TRUE(same(band, {0, 0, 0}));
        }
      }
    }
  }
}

}  // namespace
}  // namespace optcolour::colour
