#include "colour/srgb_colour.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace optcolour::colour {
namespace {

// Expected colours from a separate script that applies the published E-to-D65 Bradford
// matrix (not composed from the cone matrices as the code does) and the sRGB encoding.
// Under the D65 white nothing is adapted, and the script applies the sRGB matrix and
// encoding alone.
struct ColourCase {
  const char* name;
  Tristimulus pigment;
  Srgb8 expected;
  ExtendedTristimulus white{1, 1, 1};  // the equal-energy white unless a case says
};

constexpr ExtendedTristimulus d65{0.95047L, 1, 1.08883L};
constexpr ExtendedTristimulus bluish{0.9L, 1, 1.3L};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class SrgbColour : public ::testing::TestWithParam<ColourCase> {};

// Neutral stimuli stay neutral: the white the pigments are of, equal-energy or not, is
// the display's white. Optimal colours lie outside the gamut: components clip to 0 and
// 255.
TEST_P(SrgbColour, MatchesTheIndependentConversion) {
  const ColourCase& c = GetParam();
  EXPECT_EQ(srgb_colour(c.pigment, c.white), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stimuli, SrgbColour,
    ::testing::Values(
        ColourCase{"black", {0, 0, 0}, {0, 0, 0}},
        ColourCase{"equal_energy_white", {100, 100, 100}, {255, 255, 255}},
        ColourCase{"grey_20_percent", {20, 20, 20}, {124, 124, 124}},
        ColourCase{"middle_pigment_600", {48.01398f, 79.12761f, 6.335388f}, {112, 255, 0}},
        ColourCase{"middle_gap_pigment_600", {51.98602f, 20.87239f, 93.66461f}, {236, 0, 255}},
        ColourCase{"long_end_pigment_520", {82.9616f, 82.3945f, 0.8780975f}, {255, 229, 0}},
        ColourCase{"d65_white", {95.047f, 100, 108.883f}, {255, 255, 255}, d65},
        ColourCase{"grey_20_percent_of_d65", {19.0094f, 20, 21.7766f}, {124, 124, 124}, d65},
        ColourCase{"middle_pigment_600_of_d65", {48.01398f, 79.12761f, 6.335388f},
                   {151, 255, 0}, d65},
        ColourCase{"middle_gap_pigment_600_of_d65", {51.98602f, 20.87239f, 93.66461f},
                   {243, 0, 252}, d65},
        ColourCase{"bluish_white", {90, 100, 130}, {255, 255, 255}, bluish},
        ColourCase{"grey_20_percent_of_bluish", {18, 20, 26}, {124, 124, 124}, bluish}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace optcolour::colour
