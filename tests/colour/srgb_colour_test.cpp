#include "colour/srgb_colour.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace optcolour::colour {
namespace {

// Expected colours from a separate script that applies the published E-to-D65 Bradford
// matrix (not composed from the cone matrices as the code does) and the sRGB encoding.
struct ColourCase {
  const char* name;
  Tristimulus pigment;
  Srgb8 expected;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class SrgbColour : public ::testing::TestWithParam<ColourCase> {};

// Neutral stimuli stay neutral: the equal-energy white is the display's white.
// Optimal colours lie outside the gamut: components clip to 0 and 255.
TEST_P(SrgbColour, MatchesTheIndependentConversion) {
  const ColourCase& c = GetParam();
  EXPECT_EQ(srgb_colour(c.pigment), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stimuli, SrgbColour,
    ::testing::Values(
        ColourCase{"black", {0, 0, 0}, {0, 0, 0}},
        ColourCase{"equal_energy_white", {100, 100, 100}, {255, 255, 255}},
        ColourCase{"grey_20_percent", {20, 20, 20}, {124, 124, 124}},
        ColourCase{"middle_pigment_600", {48.01398f, 79.12761f, 6.335388f}, {112, 255, 0}},
        ColourCase{"middle_gap_pigment_600", {51.98602f, 20.87239f, 93.66461f}, {236, 0, 255}},
        ColourCase{"long_end_pigment_520", {82.9616f, 82.3945f, 0.8780975f}, {255, 229, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace optcolour::colour
