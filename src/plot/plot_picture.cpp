#include "plot/plot_picture.hpp"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/label_placement.hpp"
#include "plot/locus_geometry.hpp"
#include "plot/locus_labels.hpp"
#include "plot/plot_axes.hpp"
#include "plot/plot_canvas.hpp"
#include "plot/plot_legend.hpp"
#include "plot/plot_styles.hpp"
#include "plot/shown_number.hpp"
#include "plot/svg_document.hpp"
#include "colour/srgb_colour.hpp"

namespace optcolour::plot {
namespace {

// The locus and the purple line weigh most when a label looks for room.
constexpr int boundary_weight = 3;
constexpr int line_weight = 1;

std::string hex_colour(const colour::Tristimulus& pigment, const colour::Basis& basis) {
  // The pigments are percent of the white: the white that srgb_colour scales by 100 is
  // the basis's with a Y of 1 (every basis gives its own a Y of 100).
  const colour::ExtendedTristimulus w = basis.white();
  const colour::Srgb8 rgb = colour::srgb_colour(pigment, {w.X / w.Y, 1, w.Z / w.Y});
  constexpr char digits[] = "0123456789abcdef";
  std::string text = "#";
  for (int component : {rgb.red, rgb.green, rgb.blue}) {
    text += digits[component / 16];
    text += digits[component % 16];
  }
  return text;
}

Box around(Pixel centre, double half) {
  return {centre.x - half, centre.y - half, centre.x + half, centre.y + half};
}

// A pigment as the picture shows it. Its hue-equal wavelengths are drawn where the
// dialogue shows them: the middle pigment's of a pair, and either end pigment's (the
// dialogue's menu chooses one).
struct ShownPigment {
  const colour::Pigment& pigment;
  std::string_view name;
  std::string_view id;
  bool hue_equal_shown;
};

std::vector<ShownPigment> shown_pigments(const colour::Calculation& calculation) {
  if (calculation.branch == colour::Branch::pair) {
    return {{calculation.first, "middle pigment", "middle", true},
            {calculation.second, "middle-gap pigment", "middle-gap", false}};
  }
  return {{calculation.first, "short-end pigment", "short-end", true},
          {calculation.second, "long-end pigment", "long-end", true}};
}

// From l1 through the white point to l2, or to the purple line where the opposite side
// has no spectral colour (l2 = -l1), or from the purple line where a purple's dominant
// side has none (l1 = -l2): one straight line, the shorter wavelength where the
// basis has it and the longer straight across, as the calculation finds l2 by that
// direction. The end pigments' lines, one's l1 the other's l2, are then one line, drawn
// alike, from the shorter wavelength on, so their dashes fall together.
struct HueEqualLine {
  std::vector<Chromaticity> points;
  Chromaticity l1;
  Chromaticity l2;
};
HueEqualLine hue_equal_line(const LocusGeometry& geometry, const colour::HueEqual& hue_equal) {
  if (hue_equal.l1 < 0) {
    const Chromaticity l2 = geometry.locus_point(hue_equal.l2);
    const Chromaticity l1 = geometry.purple_line_crossing(geometry.opposite(l2));
    return {{l1, geometry.white(), l2}, l1, l2};
  }
  const Chromaticity l1 = geometry.locus_point(hue_equal.l1);
  if (hue_equal.l2 < 0) {
    const Chromaticity l2 = geometry.purple_line_crossing(geometry.opposite(l1));
    return {{l1, geometry.white(), l2}, l1, l2};
  }
  if (hue_equal.l1 <= hue_equal.l2) {
    const Chromaticity l2 = geometry.point_across(l1, hue_equal.l2);
    return {{l1, geometry.white(), l2}, l1, l2};
  }
  const Chromaticity l2 = geometry.locus_point(hue_equal.l2);
  const Chromaticity across = geometry.point_across(l2, hue_equal.l1);
  return {{l2, geometry.white(), across}, across, l2};
}

// Where the calculation's wavelengths lie: the typed one where the basis has its
// spectral colour, its compensative one straight across the white point from it (found
// as the calculation finds it, by that direction); for the end pigments the purple
// line, which the input's opposite lies on.
struct WavelengthEnds {
  Chromaticity l;
  Chromaticity lc;
};
WavelengthEnds wavelength_ends(const LocusGeometry& geometry, const colour::Calculation& calculation) {
  if (calculation.branch != colour::Branch::pair) {
    const Chromaticity input = geometry.locus_point(calculation.input);
    return {input, geometry.purple_line_crossing(geometry.opposite(input))};
  }
  if (calculation.input == calculation.l) {
    const Chromaticity l = geometry.locus_point(calculation.l);
    return {l, geometry.point_across(l, calculation.lc)};
  }
  const Chromaticity lc = geometry.locus_point(calculation.lc);
  return {geometry.point_across(lc, calculation.l), lc};
}

std::vector<std::string> pigment_lines(const ShownPigment& shown) {
  const colour::Pigment& pigment = shown.pigment;
  std::vector<std::string> lines{
      std::string(shown.name),
      "x = " + shown_number(pigment.chromaticity.x) + ", y = " +
          shown_number(pigment.chromaticity.y),
      "Y = " + shown_number(pigment.tristimulus.Y),
      pigment.colour_moment ? "M = " + shown_number(*pigment.colour_moment)
                            : std::string("M overflows its rounding")};
  if (shown.hue_equal_shown) {
    lines.push_back("l1 = " + shown_wavelength(pigment.hue_equal.l1) +
                    ", l2 = " + shown_wavelength(pigment.hue_equal.l2));
  }
  return lines;
}

// A pigment's dot and its block of lines beside it, where the block hides the least;
// the farther ones, which a neighbouring dot may claim, joined to it by a leader.
void draw_pigment(SvgDocument& svg, LabelPlacement& placement, const ShownPigment& shown,
                  const colour::Basis& basis) {
  constexpr double font_size = 13;
  constexpr double line_height = 16;
  constexpr double dot_radius = 8;
  const Pixel dot = to_pixel({shown.pigment.chromaticity.x, shown.pigment.chromaticity.y});
  const std::vector<std::string> lines = pigment_lines(shown);
  double width = 0;
  for (const std::string& line : lines) width = std::max(width, text_width(line, font_size));
  width += 8;
  const double height = static_cast<double>(lines.size()) * line_height + 6;
  std::vector<Box> candidates;
  std::vector<std::optional<Segment>> leaders;
  // Beside the dot, then above or below it, the box slid along its side so that one
  // of the places keeps clear of the lines near the dot.
  for (double gap : {14.0, 40.0, 70.0, 110.0, 160.0}) {
    std::vector<std::pair<double, double>> corners;
    for (const double share : {0.5, 0.2, 0.8}) {
      const double top = dot.y - share * height;
      corners.insert(corners.end(), {{dot.x + gap, top}, {dot.x - gap - width, top}});
    }
    for (const double share : {0.5, 0.25, 0.75, 0.0, 1.0}) {
      const double left = dot.x - share * width;
      corners.insert(corners.end(), {{left, dot.y - gap - height}, {left, dot.y + gap}});
    }
    for (const auto& [x, y] : corners) {
      candidates.push_back({x, y, x + width, y + height});
      leaders.push_back(leader_to(candidates.back(), dot, dot_radius));
    }
  }
  const std::size_t chosen = placement.place(candidates, leaders, dot);
  const Box& box = candidates[chosen];

  svg.open_group("id=\"pigment-" + std::string(shown.id) + "\"");
  if (const std::optional<Segment>& leader = leaders[chosen]) {
    draw_leader(svg, *leader);
    placement.avoid_line({leader->from, leader->to}, line_weight);
  }
  svg.circle(dot, dot_radius, "fill=\"" + hex_colour(shown.pigment.tristimulus, basis) +
                                  R"(" stroke="#000" stroke-width="1.2")");
  svg.rect(box, R"(fill="#fff" fill-opacity="0.88" stroke="#555" stroke-width="0.6" rx="3")");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    svg.text({box.left + 4, box.top + 3 + font_size + static_cast<double>(i) * line_height},
             lines[i], i == 0 ? R"(font-weight="bold")" : "");
  }
  svg.close_group();
}

// A number the calculation gives for a point on the locus or the purple line, and the
// wavelength that point stands for (none on the purple line).
struct MarkedPoint {
  Pixel at;
  std::string text;
  std::optional<double> wavelength;
};

// The first of the candidates that hides the least, in bold, joined by a leader to the
// point (a mark of the radius) where it is set far from it.
void draw_label(SvgDocument& svg, LabelPlacement& placement, const std::vector<PlacedText>& candidates,
                std::string_view text, Pixel point, double mark_radius) {
  std::vector<Box> boxes;
  std::vector<std::optional<Segment>> leaders;
  for (const PlacedText& candidate : candidates) {
    boxes.push_back(candidate.box);
    leaders.push_back(leader_to(candidate.box, point, mark_radius));
  }
  const std::size_t chosen = placement.place(boxes, leaders, point);
  if (leaders[chosen]) {
    draw_leader(svg, *leaders[chosen]);
    placement.avoid_line({leaders[chosen]->from, leaders[chosen]->to}, line_weight);
  }
  draw_text(svg, candidates[chosen], text, R"(font-weight="bold")");
}

constexpr double point_label_font = 13;
// The labels of points are bold, whose glyphs run about a tenth wider than the measure
// of plain text allows: their boxes are measured as if a tenth larger.
constexpr double point_label_measure = point_label_font * 1.1;
constexpr double mark_radius = 3.5;

// The label of a marked point: beyond it, away from the white point, if there is room;
// else round it, nearest first.
void draw_point_label(SvgDocument& svg, LabelPlacement& placement, const MarkedPoint& point,
                      Pixel white) {
  std::vector<PlacedText> candidates;
  for (double distance : {9.0, 16.0, 24.0, 40.0, 60.0, 90.0}) {
    for (const PlacedText& round : texts_round(point.at, white, distance, point.text, point_label_measure)) {
      candidates.push_back(round);
    }
  }
  draw_label(svg, placement, candidates, point.text, point.at, mark_radius);
}

// The white point's name beside its ring.
void draw_white_label(SvgDocument& svg, LabelPlacement& placement, Pixel white, std::string_view label) {
  std::vector<PlacedText> candidates;
  for (double distance : {9.0, 16.0, 24.0, 40.0}) {
    for (const PlacedText& beside : texts_beside(white, distance, label, point_label_measure)) {
      candidates.push_back(beside);
    }
  }
  draw_label(svg, placement, candidates, label, white, 4.5);
}

// A band is drawn 9 px wide: labels keep clear of its edges, not only of its middle.
void draw_band(SvgDocument& svg, LabelPlacement& placement, const std::vector<Chromaticity>& band,
               std::string_view id, const std::string& colour) {
  std::vector<Pixel> drawn = to_pixels(band);
  svg.polyline(drawn, "id=\"" + std::string(id) + "\" " + band_style(colour));
  placement.avoid_line(std::move(drawn), boundary_weight, 4.5);
}

// The band of the locus each pigment reflects, in its colour; under the locus line. The
// end pigments' bands run to the ends of the locus.
void draw_bands(SvgDocument& svg, LabelPlacement& placement, const LocusGeometry& geometry,
                const colour::Calculation& calculation, const colour::Basis& basis) {
  const std::string first = hex_colour(calculation.first.tristimulus, basis);
  if (calculation.branch == colour::Branch::pair) {
    std::vector<Chromaticity> band = geometry.locus_between(calculation.l, calculation.lc);
    const WavelengthEnds ends = wavelength_ends(geometry, calculation);
    band.front() = ends.l;
    band.back() = ends.lc;
    draw_band(svg, placement, band, "band-middle", first);
    return;
  }
  draw_band(svg, placement, geometry.locus_between(geometry.shortest_wavelength(), calculation.input),
            "band-short-end", first);
  draw_band(svg, placement, geometry.locus_between(calculation.input, geometry.longest_wavelength()),
            "band-long-end", hex_colour(calculation.second.tristimulus, basis));
}

// The calculation's lines through the white point, to be kept clear of labels; returns
// the points they end at with the numbers those stand for.
std::vector<MarkedPoint> draw_calculation_lines(SvgDocument& svg, LabelPlacement& placement,
                                                const LocusGeometry& geometry,
                                                const colour::Calculation& calculation,
                                                const std::vector<ShownPigment>& pigments) {
  std::vector<MarkedPoint> marked;
  const bool pair = calculation.branch == colour::Branch::pair;
  const WavelengthEnds ends = wavelength_ends(geometry, calculation);
  const std::vector<Pixel> joined = to_pixels({ends.l, geometry.white(), ends.lc});
  svg.polyline(joined, std::string(pair ? R"(id="pair-line" )" : R"(id="input-line" )") +
                           std::string(wavelength_line_style));
  // The picture is about this line: nothing may hide it.
  placement.forbid_line(joined);
  if (pair) {
    marked.push_back({joined.front(), "l = " + shown_wavelength(calculation.l), calculation.l});
    marked.push_back({joined.back(), "lc = " + shown_wavelength(calculation.lc), calculation.lc});
  } else {
    marked.push_back({joined.front(), shown_wavelength(calculation.input), calculation.input});
  }
  // The end pigments share their line: one's l1 is the other's l2. Each number is
  // marked once.
  for (const ShownPigment& shown : pigments) {
    if (!shown.hue_equal_shown) continue;
    const HueEqualLine line = hue_equal_line(geometry, shown.pigment.hue_equal);
    const std::vector<Pixel> hue_line = to_pixels(line.points);
    svg.polyline(hue_line,
                 "id=\"hue-equal-" + std::string(shown.id) + "\" " + std::string(hue_equal_style));
    placement.avoid_line(hue_line, line_weight);
    for (const auto& [at, value] : {std::pair{to_pixel(line.l1), shown.pigment.hue_equal.l1},
                                    {to_pixel(line.l2), shown.pigment.hue_equal.l2}}) {
      const std::string text = shown_wavelength(value);
      const bool known = std::any_of(marked.begin(), marked.end(),
                                     [&](const MarkedPoint& point) { return point.text == text; });
      if (!known) marked.push_back({at, text, value > 0 ? std::optional(value) : std::nullopt});
    }
  }
  return marked;
}

std::vector<LegendEntry> legend_entries(const std::optional<PlottedCalculation>& plotted,
                                       const colour::Basis& basis, bool full_colours) {
  std::vector<LegendEntry> entries{
      {std::string(locus_style),
       "spectral locus, nm (" + std::string(basis.facts().locus_source) + ")"},
      {std::string(purple_line_style), "purple line"}};
  if (full_colours) {
    entries.push_back({std::string(full_colour_style), "full colours: middle, middle-gap, end pigments"});
  }
  entries.push_back({"", std::string(basis.facts().white_legend), LegendSample::white_ring});
  if (!plotted) return entries;
  const std::string white(basis.facts().white_label);
  const colour::Calculation& calculation = plotted->calculation;
  if (calculation.branch == colour::Branch::pair) {
    entries.push_back({std::string(wavelength_line_style), "l \u2013 " + white + " \u2013 lc"});
    entries.push_back({band_style(hex_colour(calculation.first.tristimulus, basis)),
                       "band l to lc (middle pigment)"});
  } else {
    entries.push_back(
        {std::string(wavelength_line_style), "input \u2013 " + white + " \u2013 purple line"});
    entries.push_back({band_style(hex_colour(calculation.first.tristimulus, basis)),
                       std::string("band ").append(basis.facts().spectrum_first_nm) + " nm to input (short end)"});
    entries.push_back({band_style(hex_colour(calculation.second.tristimulus, basis)),
                       std::string("band input to ").append(basis.facts().spectrum_last_nm) + " nm (long end)"});
  }
  entries.push_back(
      {std::string(hue_equal_style), "hue-equal: l1 \u2013 " + white + " \u2013 l2 (l2 < 0: purple)"});
  return entries;
}

// A heading, then each named limit's line in its colour with its Y.
std::vector<LegendEntry> limit_legend_heading(const std::vector<LimitCurve>& limits) {
  if (limits.empty()) return {};
  const std::vector<std::size_t> named = named_limits(limits.size());
  std::string heading = "MacAdam limits at luminance factor Y";
  if (named.size() < limits.size()) {
    heading += " (" + std::to_string(named.size()) + " of " + std::to_string(limits.size()) + ")";
  }
  return {{"", heading, LegendSample::none}};
}
std::vector<LegendEntry> limit_legend_entries(const std::vector<LimitCurve>& limits) {
  std::vector<LegendEntry> entries;
  for (const std::size_t index : named_limits(limits.size())) {
    entries.push_back({limit_style(limits[index].colour), "Y = " + shown_number(limits[index].luminance_factor)});
  }
  return entries;
}

// "The MacAdam limits at Y = 10, 30, 50": the luminance factors of the limits drawn;
// where the legend names only some, or the list would run off the picture, "… at 800
// luminance factors from Y = 0.1 to 99.9".
std::string limits_line(const std::vector<LimitCurve>& limits) {
  std::string listed = "The MacAdam limits at Y = ";
  for (std::size_t i = 0; i < limits.size(); ++i) {
    if (i > 0) listed += ", ";
    listed += shown_number(limits[i].luminance_factor);
  }
  if (limits.size() <= most_limits_named && text_width(listed, 13) <= canvas_width - diagram_frame.left - 8) {
    return listed;
  }
  return "The MacAdam limits at " + std::to_string(limits.size()) + " luminance factors from Y = " +
         shown_number(limits.front().luminance_factor) + " to " + shown_number(limits.back().luminance_factor);
}

void draw_caption(SvgDocument& svg, const std::optional<PlottedCalculation>& plotted,
                  const colour::Basis& basis, const std::vector<LimitCurve>& limits) {
  const double left = diagram_frame.left;
  svg.open_group(R"(id="caption" font-size="13")");
  if (!plotted) {
    svg.text({left, 24},
             "Optimal colours, " + std::string(basis.facts().diagram) + " chromaticity diagram, " +
                 std::string(basis.facts().observer),
             R"(font-size="17" font-weight="bold")");
    svg.text({left, 45},
             limits.empty() ? "The curves of all full colours: the middle and middle-gap pigments of every pair"
                            : limits_line(limits),
             "");
    svg.text({left, 63}, std::string("Computed from the ") + std::string(basis.facts().name), "");
    svg.close_group();
    return;
  }
  const colour::Calculation& calculation = plotted->calculation;
  svg.text({left, 24},
           "Optimal colours of " + plotted->typed_input + " nm, " + std::string(basis.facts().diagram) +
               ", " + std::string(basis.facts().observer),
           R"(font-size="17" font-weight="bold")");
  const std::string branch = calculation.branch == colour::Branch::pair
                                 ? "branch: pair, l = " + shown_wavelength(calculation.l) +
                                       " nm, lc = " + shown_wavelength(calculation.lc) + " nm"
                                 : std::string("branch: end pigments (no compensative wavelength)");
  svg.text({left, 45}, "Input " + plotted->typed_input + " nm; " + branch + "; " + std::string(basis.facts().name), "");
  svg.text({left, 63},
           "Dot colours: sRGB, Bradford-adapted from the " + std::string(basis.facts().white_phrase) +
               " to D65, clipped to the gamut",
           "");
  svg.close_group();
}

// The curves of all full colours, each line kept clear of labels.
void draw_full_colours(SvgDocument& svg, LabelPlacement& placement, const FullColourCurves& curves) {
  for (const auto& [curve, id] : {std::pair{&curves.middle, "full-colours-middle"},
                                  {&curves.middle_gap, "full-colours-middle-gap"},
                                  {&curves.short_end, "full-colours-short-end"},
                                  {&curves.long_end, "full-colours-long-end"}}) {
    if (curve->empty()) continue;
    std::vector<Pixel> drawn = to_pixels(*curve);
    svg.polyline(drawn, "id=\"" + std::string(id) + "\" " + std::string(full_colour_style));
    placement.avoid_line(std::move(drawn), line_weight);
  }
}

}  // namespace

bool shows_full_colours(bool wavelength_given, bool limits_given) { return wavelength_given || !limits_given; }

std::string plot_picture(const FullColourCurves& curves,
                         const std::optional<PlottedCalculation>& plotted,
                         const colour::Basis& basis, const std::vector<LimitCurve>& limits,
                         std::optional<ShownSize> shown_size) {
  SvgDocument svg(canvas_width, canvas_height,
                  plotted ? "Optimal colours of " + plotted->typed_input + " nm"
                          : std::string("Optimal colours"),
                  shown_size);
  svg.open_group(std::string(font_family) + R"( font-size="13")");
  svg.rect({0, 0, canvas_width, canvas_height}, R"(fill="#fff")");
  draw_caption(svg, plotted, basis, limits);
  draw_axes(svg, basis.facts().diagram);

  const LocusGeometry geometry(basis);
  LabelPlacement placement(diagram_frame);
  const std::vector<Pixel> locus = to_pixels(geometry.whole_locus());
  placement.avoid_line(locus, boundary_weight);
  placement.avoid_line({locus.front(), locus.back()}, boundary_weight);
  const bool full_colours = shows_full_colours(plotted.has_value(), !limits.empty());
  if (full_colours) draw_full_colours(svg, placement, curves);

  const std::vector<ShownPigment> pigments =
      plotted ? shown_pigments(plotted->calculation) : std::vector<ShownPigment>{};
  if (plotted) draw_bands(svg, placement, geometry, plotted->calculation, basis);
  // Every line is drawn, and kept clear of labels, before the first label is placed.
  if (!limits.empty()) draw_limit_curves(svg, placement, limits);
  svg.polyline(locus, R"(id="spectral-locus" )" + std::string(locus_style));
  svg.line(locus.front(), locus.back(), R"(id="purple-line" )" + std::string(purple_line_style));
  const std::vector<MarkedPoint> marked =
      plotted ? draw_calculation_lines(svg, placement, geometry, plotted->calculation, pigments)
              : std::vector<MarkedPoint>{};

  std::vector<LegendEntry> legend = legend_entries(plotted, basis, full_colours);
  for (LegendEntry& heading : limit_legend_heading(limits)) legend.push_back(std::move(heading));
  placement.occupy(draw_legend(svg, legend, limit_legend_entries(limits)));
  const Pixel white = to_pixel(geometry.white());
  svg.circle(white, 4.5, R"(id="white-point" fill="#fff" stroke="#000" stroke-width="1.4")");
  placement.occupy(around(white, 6));
  svg.open_group(R"(id="marked-points")");
  for (const MarkedPoint& point : marked) {
    svg.circle(point.at, mark_radius, R"(fill="#000")");
    placement.occupy(around(point.at, 4));
  }
  svg.close_group();
  for (const ShownPigment& shown : pigments) {
    const colour::PigmentChromaticity& c = shown.pigment.chromaticity;
    placement.occupy(around(to_pixel({c.x, c.y}), 9));
  }
  for (const ShownPigment& shown : pigments) draw_pigment(svg, placement, shown, basis);

  svg.open_group(R"(id="point-labels")");
  for (const MarkedPoint& point : marked) draw_point_label(svg, placement, point, white);
  const std::string white_label(basis.facts().white_label);
  draw_white_label(svg, placement, white, white_label);
  svg.close_group();
  std::vector<double> marked_wavelengths;
  for (const MarkedPoint& point : marked) {
    if (point.wavelength) marked_wavelengths.push_back(*point.wavelength);
  }
  draw_locus_labels(svg, placement, geometry, marked_wavelengths);
  if (!limits.empty()) draw_limit_labels(svg, placement, limits, white);
  svg.close_group();
  return svg.finished();
}

}  // namespace optcolour::plot
