// The bands a limit point is listed with: on the flat face of 1931 beyond 699 nm one band
// stands for the solver's slivers, with their ∫S·ȳ, so that the listed bands give the
// solver's colour again; elsewhere the solver's bands are listed as found.
#include "colour/listed_bands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cie/built_in_basis.hpp"
#include "cie/observer.hpp"
#include "colour/limit_locus.hpp"

namespace optcolour::colour {
namespace {

struct BasisCase {
  const char* observer;
  const char* illuminant;
};

std::unique_ptr<const cie::CieBasis> basis_of(const BasisCase& c) {
  return cie::built_in_basis(cie::observer_of(c.observer), c.illuminant);
}

extended largest_difference(const ExtendedTristimulus& a, const ExtendedTristimulus& b) {
  return std::max({std::fabs(a.X - b.X), std::fabs(a.Y - b.Y), std::fabs(a.Z - b.Z)});
}

TEST(BandListing, TheFlatFaceBeginsAt699NmOn1931AndNowhereElse) {
  struct Case {
    BasisCase basis;
    double flat_from_nm;
  };
  const Case cases[] = {
      {{"1931", "E"}, 699}, {{"1931", "A"}, 699}, {{"1931", "D65"}, 699},
      {{"1964", "E"}, 830}, {{"1964", "D65"}, 830},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.basis.observer) + "/" + c.basis.illuminant);
    const auto basis = basis_of(c.basis);
    EXPECT_EQ(static_cast<double>(BandListing(*basis->object_colours()).flat_from_nm()), c.flat_from_nm);
  }
}

// Every hue of a level, where the solver reflects slivers on the face (1931, the purples
// at low Y and about Y = 50 and 98) and where it does not: at most ten listed edges, the
// solver's ∫S·ȳ, and the solver's X, Y, Z again within 1e-7.
TEST(BandListing, OneBandOnTheFaceGivesTheSolversColourAgain) {
  struct Case {
    BasisCase basis;
    double Y;
  };
  const Case cases[] = {
      {{"1931", "E"}, 5},    {{"1931", "E"}, 50},   {{"1931", "A"}, 98},  {{"1931", "A"}, 5},
      {{"1931", "D65"}, 50}, {{"1931", "D65"}, 1},  {{"1931", "C"}, 90},  {{"1964", "F11"}, 10},
  };
  int rewritten = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.basis.observer) + "/" + c.basis.illuminant + " Y " + std::to_string(c.Y));
    const auto basis = basis_of(c.basis);
    const ObjectColourSolid& solid = *basis->object_colours();
    const BandListing listing(solid);
    LimitLocus locus(solid, c.Y);
    constexpr long points = 360;
    for (long j = 0; j < points; ++j) {
      const LimitPoint point = locus.point_at(LimitLocus::hue_of(j, points));
      const ListedBands listed = listing.listed(point.bands);
      SCOPED_TRACE(j);
      EXPECT_LE(listed.transitions, 10);
      EXPECT_EQ(listed.transitions, solid.transitions_of(listed.bands));
      EXPECT_LT(static_cast<double>(largest_difference(solid.colour_of(listed.bands), point.colour)), 1e-7);
      EXPECT_NEAR(static_cast<double>(solid.colour_of(listed.bands).Y), static_cast<double>(point.colour.Y), 1e-12);
      for (std::size_t i = 1; i < listed.bands.size(); ++i) EXPECT_LT(listed.bands[i - 1].to, listed.bands[i].from);
      if (listed.bands.size() != point.bands.size()) ++rewritten;
    }
  }
  EXPECT_GT(rewritten, 0);
}

TEST(BandListing, BandsOffTheFaceOrOneBandOnItAreListedAsFound) {
  const auto basis = basis_of({"1931", "E"});
  const BandListing listing(*basis->object_colours());
  const std::vector<Band> cases[] = {
      {{440.448L, 557.1L}},
      {{360, 430}, {600.25L, 830}},
      {{360, 492.94L}, {720, 750}},
  };
  for (const auto& found : cases) {
    const ListedBands listed = listing.listed(found);
    ASSERT_EQ(listed.bands.size(), found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(listed.bands[i].from, found[i].from);
      EXPECT_EQ(listed.bands[i].to, found[i].to);
    }
  }
}

// Slivers on the face become one band: extending the band that ends within 1 nm of the
// face's start (the solver ends such a band a few thousandths before it, where the
// functions are all but proportional already), or ending at the spectrum's end.
TEST(BandListing, SliversOnTheFaceBecomeOneBandWithTheirLuminance) {
  const auto basis = basis_of({"1931", "E"});
  const ObjectColourSolid& solid = *basis->object_colours();
  const BandListing listing(solid);
  struct Case {
    std::vector<Band> found;
    std::size_t listed_count;
    bool ends_at_830;
  };
  const Case cases[] = {
      {{{360, 492.94L}, {698.997L, 700.5L}, {720, 721}, {800, 829.84L}}, 2, false},
      {{{360, 492.94L}, {710, 711}, {790, 791}}, 2, true},
      {{{600, 698.95L}, {705, 706}, {750, 751}}, 1, false},
  };
  for (const Case& c : cases) {
    const ListedBands listed = listing.listed(c.found);
    ASSERT_EQ(listed.bands.size(), c.listed_count);
    EXPECT_EQ(listed.bands.back().to == 830, c.ends_at_830);
    EXPECT_EQ(listed.bands.front().from, c.found.front().from);
    EXPECT_NEAR(static_cast<double>(solid.colour_of(listed.bands).Y), static_cast<double>(solid.colour_of(c.found).Y),
                1e-13);
    EXPECT_LT(static_cast<double>(largest_difference(solid.colour_of(listed.bands), solid.colour_of(c.found))), 1e-7);
  }
}

}  // namespace
}  // namespace optcolour::colour
