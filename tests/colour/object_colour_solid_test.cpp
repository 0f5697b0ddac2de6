#include "colour/object_colour_solid.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace optcolour::colour
