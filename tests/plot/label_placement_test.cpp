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

}  // namespace
}  // namespace optcolour::plot
