#include <string>

#include <gtest/gtest.h>

#include "cie/built_in_basis.hpp"
#include "published_white_points.hpp"

namespace optcolour::cie {
namespace {

using testing::published_white_point_tolerance;

const Observer& observer_of(int degrees) { return cie::observer_of(degrees == 10 ? "1964" : "1931"); }

// The white point of each built-in illuminant CIE 15 tabulates, for both observers.
TEST(WhitePoint, BuiltInIlluminantsGiveThePublishedWhitePoints) {
  for (const testing::PublishedWhitePoint& published : testing::published_white_points) {
    SCOPED_TRACE(std::string(published.illuminant) + ", " + std::to_string(published.observer_degrees) + "°");
    const colour::Chromaticity white =
        built_in_basis(observer_of(published.observer_degrees), published.illuminant)->white_point();
    EXPECT_NEAR(white.x, published.x, published_white_point_tolerance);
    EXPECT_NEAR(white.y, published.y, published_white_point_tolerance);
  }
}

// D65 is the CIE's daylight of 6504 K: built by the daylight method from S0, S1 and S2,
// that temperature gives D65's published white point under either observer.
TEST(WhitePoint, DaylightOf6504KelvinIsD65) {
  for (const testing::PublishedWhitePoint& published : testing::published_white_points) {
    if (published.illuminant != "D65") continue;
    SCOPED_TRACE(std::to_string(published.observer_degrees) + "°");
    const colour::Chromaticity white =
        built_in_basis(observer_of(published.observer_degrees), "D6504K")->white_point();
    EXPECT_NEAR(white.x, published.x, published_white_point_tolerance);
    EXPECT_NEAR(white.y, published.y, published_white_point_tolerance);
  }
}

}  // namespace
}  // namespace optcolour::cie
