#include "plot/full_colour_curve.hpp"

#include <gtest/gtest.h>

#include "cie/built_in_basis.hpp"
#include "classic/classic_basis.hpp"

namespace optcolour::plot {
namespace {

// The curves are ordered by l, so they begin with the pair of the locus's first
// wavelength: 380 nm on the published locus, 360 nm on the CIE functions' (whose
// pigments below 380 nm a range fixed at 380 nm would leave out).
TEST(FullColourCurves, BeginWithThePairOfTheLocusFirstWavelength) {
  const classic::ClassicBasis classic;
  const auto built = cie::built_in_basis();
  const cie::CieBasis& cie = *built;
  struct Case {
    const char* name;
    const colour::Basis& basis;
    float first;
  };
  for (const Case& c : {Case{"classic", classic, 380}, Case{"cie", cie, 360}}) {
    SCOPED_TRACE(c.name);
    const auto pair = c.basis.calculate(c.first);
    ASSERT_TRUE(pair && pair->branch == colour::Branch::pair && pair->l == c.first);
    const FullColourCurves curves = full_colour_curves(c.basis);
    ASSERT_FALSE(curves.middle.empty());
    EXPECT_EQ(curves.middle.front().x, pair->first.chromaticity.x);
    EXPECT_EQ(curves.middle.front().y, pair->first.chromaticity.y);
    EXPECT_EQ(curves.middle_gap.front().x, pair->second.chromaticity.x);
    EXPECT_EQ(curves.middle_gap.front().y, pair->second.chromaticity.y);
  }
}

}  // namespace
}  // namespace optcolour::plot
