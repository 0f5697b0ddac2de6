#include "plot/ab_sections.hpp"

#include <algorithm>
#include <cmath>

#include "colour/cielab.hpp"
#include "colour/limit_locus.hpp"
#include "colour/srgb_colour.hpp"
#include "plot/limit_curves.hpp"

namespace optcolour::plot {
namespace {

constexpr int first_points = 360;
// Halving a step of hue stops here: a stretch of the limit that a smaller step still
// cannot cross within the section's step is drawn straight.
constexpr extended finest_hue_step = extended{1} / 256;

std::string hex_colour(const colour::Srgb8& rgb) {
  constexpr char digits[] = "0123456789abcdef";
  std::string text = "#";
  for (const int component : {rgb.red, rgb.green, rgb.blue}) {
    text += digits[component / 16];
    text += digits[component % 16];
  }
  return text;
}

struct SectionPoint {
  extended hue;
  AbPoint at;
  std::string colour;
};

class SectionBuilder {
 public:
  SectionBuilder(const colour::ObjectColourSolid& solid, extended Y)
      : locus_(solid, Y), white_(solid.white()) {}

  SectionPoint point_at(extended hue) {
    const colour::LimitPoint limit = locus_.point_at(hue);
    const colour::Cielab lab = colour::cielab(limit.colour, white_);
    const colour::Tristimulus shown{stored_single(limit.colour.X), stored_single(limit.colour.Y),
                                    stored_single(limit.colour.Z)};
    // The limit's X, Y, Z are on the scale where the white has Y = 100.
    const colour::Srgb8 rgb = colour::srgb_colour(shown, {white_.X / white_.Y, 1, white_.Z / white_.Y});
    return {hue, {stored_double(lab.a), stored_double(lab.b)}, hex_colour(rgb)};
  }

  // The points after `from` up to and including `to`, halving the hue step between
  // them while they lie farther apart than the step.
  void fill(const SectionPoint& from, const SectionPoint& to, double step, std::vector<SectionPoint>& points) {
    const bool far = std::hypot(to.at.a - from.at.a, to.at.b - from.at.b) > step;
    if (far && to.hue - from.hue > finest_hue_step) {
      const SectionPoint middle = point_at((from.hue + to.hue) / 2);
      fill(from, middle, step, points);
      fill(middle, to, step, points);
      return;
    }
    points.push_back(to);
  }

 private:
  colour::LimitLocus locus_;
  colour::ExtendedTristimulus white_;
};

AbSection section_at(const colour::ObjectColourSolid& solid, double lightness) {
  SectionBuilder builder(solid, colour::luminance_of_lightness(lightness, solid.white().Y));
  std::vector<SectionPoint> first;
  for (int j = 0; j <= first_points; ++j) first.push_back(builder.point_at(colour::LimitLocus::hue_of(j, first_points)));
  const auto [a_low, a_high] = std::minmax_element(first.begin(), first.end(), [](const auto& p, const auto& q) { return p.at.a < q.at.a; });
  const auto [b_low, b_high] = std::minmax_element(first.begin(), first.end(), [](const auto& p, const auto& q) { return p.at.b < q.at.b; });
  const double step = section_step(std::max(a_high->at.a - a_low->at.a, b_high->at.b - b_low->at.b));
  std::vector<SectionPoint> points{first.front()};
  for (std::size_t j = 1; j < first.size(); ++j) builder.fill(first[j - 1], first[j], step, points);
  // The last one, at 360°, is the first again.
  points.pop_back();
  AbSection section{lightness, {}, {}, 0, {}};
  for (const SectionPoint& point : points) {
    if (point.hue < 300) ++section.purples;
    section.points.push_back(point.at);
    section.colours.push_back(point.colour);
  }
  return section;
}

}  // namespace

double section_step(double width) { return std::min(1.5, 0.006 * width); }

std::vector<AbSection> ab_sections(const colour::ObjectColourSolid& solid, std::span<const double> lightnesses) {
  std::vector<double> ordered(lightnesses.begin(), lightnesses.end());
  std::stable_sort(ordered.begin(), ordered.end());
  std::vector<AbSection> sections;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    sections.push_back(section_at(solid, ordered[i]));
    sections.back().colour = limit_colour(i, ordered.size());
  }
  return sections;
}

}  // namespace optcolour::plot
