#include "plot/locus_labels.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "plot/plot_canvas.hpp"

namespace optcolour::plot {
namespace {

constexpr int tick_step = 20;
constexpr double font_size = 12;
// Ticks closer than this to the first tick of a group join its label.
constexpr double shared_label_distance = 20;

struct TickGroup {
  int first;
  int last;
};

// The wavelengths of the ticks: the multiples of the step that the locus spans.
std::vector<int> tick_wavelengths(const LocusGeometry& geometry) {
  std::vector<int> ticks;
  const int first = static_cast<int>(std::ceil(geometry.shortest_wavelength() / tick_step));
  const int last = static_cast<int>(std::floor(geometry.longest_wavelength() / tick_step));
  for (int step = first; step <= last; ++step) ticks.push_back(step * tick_step);
  return ticks;
}

std::vector<TickGroup> tick_groups(const LocusGeometry& geometry) {
  std::vector<TickGroup> groups;
  for (int wavelength : tick_wavelengths(geometry)) {
    const Pixel here = to_pixel(geometry.locus_point(wavelength));
    if (!groups.empty()) {
      const Pixel first = to_pixel(geometry.locus_point(groups.back().first));
      if (std::hypot(here.x - first.x, here.y - first.y) < shared_label_distance) {
        groups.back().last = wavelength;
        continue;
      }
    }
    groups.push_back({wavelength, wavelength});
  }
  return groups;
}

bool is_marked(int wavelength, const std::vector<double>& marked_wavelengths) {
  return std::any_of(marked_wavelengths.begin(), marked_wavelengths.end(), [&](double marked) {
    return marked > wavelength - 2.5 && marked < wavelength + 2.5;
  });
}

// The ticks of a group that no mark already says, from either end: "l = 380" says 380,
// and the group 380–440 is labelled 400–440; nothing where the marks say them all.
std::optional<TickGroup> unmarked_part(TickGroup group, const std::vector<double>& marked_wavelengths) {
  while (group.first <= group.last && is_marked(group.first, marked_wavelengths)) group.first += tick_step;
  while (group.first <= group.last && is_marked(group.last, marked_wavelengths)) group.last -= tick_step;
  if (group.first > group.last) return std::nullopt;
  return group;
}

}  // namespace

void draw_locus_labels(SvgDocument& svg, LabelPlacement& placement,
                       const LocusGeometry& geometry,
                       const std::vector<double>& marked_wavelengths) {
  const Pixel white = to_pixel(geometry.white());
  svg.open_group(R"(id="locus-labels" font-size="12")");
  for (int wavelength : tick_wavelengths(geometry)) {
    const Pixel at = to_pixel(geometry.locus_point(wavelength));
    const Pixel out = away_from_white(at, white);
    svg.line(at, {at.x + 6 * out.x, at.y + 6 * out.y}, R"(stroke="#000")");
  }
  for (const TickGroup& ticks : tick_groups(geometry)) {
    const std::optional<TickGroup> unmarked = unmarked_part(ticks, marked_wavelengths);
    if (!unmarked) continue;
    const TickGroup& group = *unmarked;
    const std::string text = group.first == group.last ? std::to_string(group.first)
                                                       : std::to_string(group.first) + "\u2013" +
                                                             std::to_string(group.last);
    const Pixel at = to_pixel(geometry.locus_point((group.first + group.last) / 2.0));
    // Nearest first, over no line if the room round the tick allows, else over the
    // lightest; a label set farther out, where the locus bunches up or the
    // calculation's labels took the room, gets a leader from its tick.
    std::optional<PlacedText> chosen;
    int chosen_weight = 0;
    for (const double distance : {9.0, 16.0, 24.0, 36.0, 50.0}) {
      std::vector<PlacedText> candidates = texts_round(at, white, distance, text, font_size);
      candidates.push_back(outward_text(at, white, distance + 13, text, font_size));
      for (const PlacedText& candidate : candidates) {
        const auto leader = leader_to(candidate.box, at, 0);
        if (!placement.is_free(candidate.box) || (leader && !placement.is_clear(*leader))) continue;
        const int weight = placement.covered_weight(candidate.box);
        if (!chosen || weight < chosen_weight) {
          chosen = candidate;
          chosen_weight = weight;
        }
      }
      if (chosen && chosen_weight == 0) break;
    }
    if (!chosen) continue;
    placement.occupy(chosen->box);
    if (const auto leader = leader_to(chosen->box, at, 0)) draw_leader(svg, *leader);
    draw_text(svg, *chosen, text, "");
  }
  svg.close_group();
}

}  // namespace optcolour::plot
