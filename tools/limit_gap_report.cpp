// The measurements of the README's "MacAdam limits" section: for each luminance factor,
// how far the classic two-transition curve lies inside the true limit. Every tenth of a
// degree of hue, the distance in x, y between the limit and the two-transition colour
// at the same hue; the largest, where it is, how many hues differ by more than 1e-12,
// and the most transitions the limit needs.
//   limit_gap_report [--observer NAME] [--illuminant NAME] Y...
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cie/built_in_basis.hpp"
#include "colour/hue_ray.hpp"
#include "colour/limit_locus.hpp"
#include "colour/two_transition_section.hpp"

using namespace optcolour;

int main(int argc, char** argv) {
  const cie::Observer* observer = &cie::observer_of("1931");
  std::string illuminant = "C";
  int first = 1;
  for (; first + 1 < argc && std::string_view(argv[first]).starts_with("--"); first += 2) {
    if (std::string_view(argv[first]) == "--observer") {
      observer = &cie::observer_of(argv[first + 1]);
    } else {
      illuminant = argv[first + 1];
    }
  }
  const auto basis = cie::built_in_basis(*observer, illuminant);
  const colour::ObjectColourSolid& solid = *basis->object_colours();
  std::printf("%s\n", std::string(basis->facts().name).c_str());
  constexpr int count = 3600;
  for (int a = first; a < argc; ++a) {
    const double Y = std::atof(argv[a]);
    colour::LimitLocus locus(solid, Y);
    const colour::TwoTransitionSection classic(solid, Y > 50 ? 100 - Y : Y, 470);
    double largest = 0;
    double at = 0;
    int differing = 0;
    int most = 0;
    for (int j = 0; j < count; ++j) {
      const extended degrees = colour::LimitLocus::hue_of(j, count);
      const colour::LimitPoint limit = locus.point_at(degrees);
      // The two-transition colour of Y at this hue, the complement above 50 as the limit is.
      const extended hue = Y > 50 ? colour::opposite_hue(degrees) : degrees;
      colour::ExtendedTristimulus two = classic.at_hue(colour::hue_ray(solid.white(), Y > 50 ? 100 - Y : Y, hue)).colour;
      if (Y > 50) two = {solid.white().X - two.X, solid.white().Y - two.Y, solid.white().Z - two.Z};
      const colour::ExtendedChromaticity p = colour::chromaticity_of(limit.colour);
      const colour::ExtendedChromaticity q = colour::chromaticity_of(two);
      const double gap = static_cast<double>(std::hypot(p.x - q.x, p.y - q.y));
      if (gap > 1e-12) ++differing;
      if (gap > largest) {
        largest = gap;
        at = static_cast<double>(degrees);
      }
      if (limit.transitions > most) most = limit.transitions;
    }
    std::printf("Y %g: largest gap %.2g in x, y at hue %.1f deg; %d of %d hues differ by more than 1e-12; "
                "up to %d transitions\n",
                Y, largest, at, differing, count, most);
  }
  return 0;
}
