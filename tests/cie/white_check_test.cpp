#include "cie/white_check.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "cie/cie_basis.hpp"
#include "cie/illuminant.hpp"

namespace optcolour::cie {
namespace {

// A spectrum on the observer's grid with light only at the wavelengths given, 1 there.
Illuminant lines_at(const Observer& observer, const std::vector<int>& nms) {
  Illuminant lamp{"file lamp.txt", std::vector<double>(observer.grid().size(), 0.0), {}};
  for (const int nm : nms) lamp.spectrum[static_cast<std::size_t>(nm - observer.grid().first_nm)] = 1;
  return lamp;
}

// Functions weighted so that they span fewer than three dimensions, or a white point on
// the locus, make no basis: one line naming the file and why, for either observer.
TEST(DegenerateWhite, IsRefusedWhenTheBasisIsBuilt) {
  const struct {
    const char* about;
    std::vector<int> lines;
    std::string problem;  // empty: a basis is built
  } cases[] = {
      {"light at 830 nm alone", {830},
       "file lamp.txt: its weighted functions span fewer than three dimensions"},
      {"light at 550 nm alone", {550},
       "file lamp.txt: its weighted functions span fewer than three dimensions"},
      {"two lines", {450, 600}, "file lamp.txt: its weighted functions span fewer than three dimensions"},
      {"only beyond 700 nm, where z is none and x and y nearly in proportion", {740, 760, 780, 800},
       "file lamp.txt: its weighted functions span fewer than three dimensions"},
      {"three lines: a white point inside", {450, 530, 610}, ""},
  };
  for (const Observer& observer : observers()) {
    SCOPED_TRACE(observer.name);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.about);
      const auto basis = CieBasis::make(observer, lines_at(observer, c.lines));
      if (c.problem.empty()) {
        EXPECT_EQ(basis.index(), 0u) << std::get<1>(basis);
      } else {
        ASSERT_EQ(basis.index(), 1u);
        EXPECT_EQ(std::get<1>(basis), c.problem);
      }
    }
  }
}

// The white point's distance from the locus, its chain and its purple line alike:
// within 1e-6 refused, beyond it taken.
TEST(DegenerateWhite, AWhitePointOnOrNearTheLocusIsRefused) {
  // Three independent functions, so that only the white point decides.
  const std::vector<colour::ExtendedTristimulus> weighted = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const std::vector<colour::LocusSample> triangle = {{400, {0.1, 0.1}}, {500, {0.1, 0.8}}, {600, {0.7, 0.2}}};
  const auto white_at = [](double x, double y) { return colour::ExtendedTristimulus{x, y, 1 - x - y}; };
  const struct {
    double x, y;
    bool refused;
  } cases[] = {
      {0.1, 0.5, true},            // on the chain
      {0.1 + 0.9e-6, 0.5, true},   // within 1e-6 of it
      {0.1 + 2e-6, 0.5, false},    // beyond
      {0.4, 0.15, true},           // on the purple line from 600 back to 400 nm
      {0.3, 0.3, false},           // well inside
  };
  for (const auto& c : cases) {
    EXPECT_EQ(degenerate_white(weighted, white_at(c.x, c.y), triangle).has_value(), c.refused) << c.x << ", " << c.y;
  }
}

}  // namespace
}  // namespace optcolour::cie
