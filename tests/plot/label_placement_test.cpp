#include "plot/label_placement.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace optcolour::plot {
namespace {

// A 100 × 100 frame with one label at its centre, a heavy vertical line at x = 20 and
// a light one at x = 80.
LabelPlacement fixture() {
  LabelPlacement placement({0, 0, 100, 100});
  placement.occupy({40, 40, 60, 60});
  placement.avoid_line({{20, 0}, {20, 100}}, 3);
  placement.avoid_line({{80, 0}, {80, 100}}, 1);
  return placement;
}

TEST(LabelPlacement, PrefersFreeRoomThenTheLightestLines) {
  const std::vector<Box> candidates{
      {50, 50, 70, 70},     // over the placed label
      {90, 0, 110, 10},     // out of the frame
      {10, 0, 30, 10},      // over the heavy line
      {70, 0, 90, 10},      // over the light line
      {70, 20, 90, 30},     // as light, but later
  };
  LabelPlacement placement = fixture();
  EXPECT_EQ(placement.place(candidates), 3u);
  // The chosen box is taken now.
  EXPECT_FALSE(placement.is_free({75, 5, 85, 8}));
  EXPECT_TRUE(placement.is_free({0, 90, 10, 100}));
  EXPECT_FALSE(placement.is_free({-1, 90, 10, 100}));
}

TEST(LabelPlacement, WithoutFreeRoomTheLeastOverlapWins) {
  const std::vector<Box> candidates{
      {45, 45, 65, 65},  // mostly over the placed label
      {-5, 0, 10, 10},   // out of the frame
      {55, 55, 75, 75},  // a corner over it
  };
  LabelPlacement placement = fixture();
  EXPECT_EQ(placement.place(candidates), 2u);
}

// With the label's point given, a light line near it is covered rather than a free
// place far out sought, a heavy line not.
TEST(LabelPlacement, WeighsTheDistanceFromItsPointAgainstTheLinesCovered) {
  const std::vector<Box> candidates{
      {75, 0, 85, 10},   // over the light line at x = 80, 5 px from the point
      {88, 40, 98, 50},  // free, 50 px from the point
  };
  LabelPlacement light = fixture();
  EXPECT_EQ(light.place(candidates, {}, Pixel{80, -5}), 0u);
  LabelPlacement unowned = fixture();
  EXPECT_EQ(unowned.place(candidates), 1u);
  const std::vector<Box> heavy_candidates{
      {15, 0, 25, 10},   // over the heavy line at x = 20, 5 px from the point
      {88, 40, 98, 50},  // free, 80 px from it
  };
  LabelPlacement heavy = fixture();
  EXPECT_EQ(heavy.place(heavy_candidates, {}, Pixel{20, -5}), 1u);
}

// A forbidden line is never covered while a candidate elsewhere is free, and a leader
// may not cross it nor run through another label; it may start in the box kept round
// its own point.
TEST(LabelPlacement, KeepsLabelsAndLeadersOffAForbiddenLine) {
  LabelPlacement placement = fixture();
  placement.forbid_line({{0, 30}, {100, 30}});
  const std::vector<Box> candidates{
      {70, 25, 90, 35},  // over the forbidden line, on no other
      {10, 85, 30, 95},  // over the heavy line, below the forbidden one
  };
  EXPECT_EQ(placement.place(candidates), 1u);
  EXPECT_FALSE(placement.is_free({70, 25, 90, 35}));
  EXPECT_FALSE(placement.is_clear({{50, 20}, {50, 40}}));   // across the forbidden line
  EXPECT_FALSE(placement.is_clear({{30, 50}, {70, 50}}));   // through the label at the centre
  EXPECT_TRUE(placement.is_clear({{45, 45}, {45, 35}}));    // out of the box round its point
  EXPECT_TRUE(placement.is_clear({{70, 40}, {90, 40}}));
}

// A line or a box that spans many cells of the picture's grid counts once, wherever the
// box that meets it lies, also beyond the frame; a line's clearance reaches across
// cells.
TEST(LabelPlacement, ALineCountsOnceWhateverItSpans) {
  LabelPlacement placement({0, 0, 400, 400});
  placement.avoid_line({{-50, 10}, {450, 390}, {10, 390}}, 3);
  placement.avoid_line({{200, 0}, {200, 400}}, 1, 20);
  EXPECT_EQ(placement.covered_weight({0, 0, 400, 400}), 4);
  EXPECT_EQ(placement.covered_weight({-60, 0, -40, 20}), 3);
  EXPECT_EQ(placement.covered_weight({215, 300, 230, 310}), 1);  // within the clearance
  EXPECT_EQ(placement.covered_weight({225, 100, 240, 110}), 0);
  placement.occupy({100, 100, 300, 300});
  EXPECT_FALSE(placement.is_free({290, 290, 310, 310}));
  EXPECT_FALSE(placement.is_clear({{50, 200}, {350, 200}}));
}

// Where no candidate is free, place_free takes none and keeps the room as it was.
TEST(LabelPlacement, PlaceFreeTakesOnlyAFreeCandidate) {
  LabelPlacement placement = fixture();
  const std::vector<Box> blocked{{45, 45, 65, 65}, {-5, 0, 10, 10}};
  EXPECT_EQ(placement.place_free(blocked), std::nullopt);
  const std::vector<Box> candidates{{45, 45, 65, 65}, {10, 0, 30, 10}, {70, 0, 90, 10}};
  EXPECT_EQ(placement.place_free(candidates), 2u);
  EXPECT_FALSE(placement.is_free({75, 5, 85, 8}));
  EXPECT_TRUE(placement.is_free({0, 90, 10, 100}));
}

}  // namespace
}  // namespace optcolour::plot
