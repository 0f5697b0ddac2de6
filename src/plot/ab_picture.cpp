/*
 * Draws the a*b* picture as one SVG in a fixed order: caption, the frame fitted to the sections,
 * axes, colour bands, section lines, legend, grey point and curve labels. A LabelPlacement over
 * the frame box gathers obstacles as they are drawn. Section lines are registered as lines to
 * avoid, and the legend, the grey ring and each placed label occupy their boxes. So each label is
 * placed round everything drawn before it, and the order of calls in ab_picture sets which item
 * gets first choice of room.
 */
#include "plot/ab_picture.hpp"

#include <string_view>
#include <utility>

#include "plot/ab_frame.hpp"
#include "plot/curve_labels.hpp"
#include "plot/label_placement.hpp"
#include "plot/limit_curves.hpp"
#include "plot/plot_canvas.hpp"
#include "plot/plot_legend.hpp"
#include "plot/plot_styles.hpp"
#include "plot/shown_number.hpp"

namespace optcolour::plot {
namespace {

constexpr double width = 800;
constexpr double height = 840;
// The box is left, top, right, bottom: 704 by 704, square, so AbFrame::to_pixel fills it at one
// scale on both axes.
constexpr Box frame_box{72, 78, 776, 782};
// A caption line runs from the frame's left edge to 8 units short of the picture's right.
constexpr double caption_width = width - frame_box.left - 8;
// Each section runs over a band of its own colours this wide.
constexpr double colour_band_width = 7;

std::string lightness_text(double lightness) { return "L* = " + shown_number(lightness); }

// "The MacAdam limits at L* = 20, 50, 80 against the D65 white", or, where the legend
// names only some or the list would run off the picture, "… at 40 lightnesses from
// L* = 1 to 99 …".
std::string limits_line(const std::vector<AbSection>& sections, std::string_view white_phrase) {
  const std::string white = " against the " + std::string(white_phrase);
  std::string listed = "The MacAdam limits at L* = ";
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (i > 0) listed += ", ";
    listed += shown_number(sections[i].lightness);
  }
  listed += white;
  // The full list is kept only while the legend names every section and the line, measured at the
  // caption's size 13, fits the 720 units of caption_width. Otherwise the line gives the count
  // with the first and last lightness, which are the lowest and highest because the sections come
  // ordered by L*.
  if (sections.size() <= most_limits_named && text_width(listed, 13) <= caption_width) {
    return listed;
  }
  return "The MacAdam limits at " + std::to_string(sections.size()) + " lightnesses from L* = " +
         shown_number(sections.front().lightness) + " to " + shown_number(sections.back().lightness) + white;
}

void draw_caption(SvgDocument& svg, const colour::Basis& basis, const std::vector<AbSection>& sections) {
  const colour::BasisFacts& facts = basis.facts();
  svg.open_group(R"(id="caption" font-size="13")");
  // Three lines at baselines 24, 45 and 63, all above the frame's top at 78.
  svg.text({frame_box.left, 24},
           "Object colours at constant lightness, CIELAB a*b* plane, " + std::string(facts.observer),
           R"(font-size="17" font-weight="bold")");
  svg.text({frame_box.left, 45}, limits_line(sections, facts.white_phrase), "");
  svg.text({frame_box.left, 63}, "Computed from the " + std::string(facts.name), "");
  svg.close_group();
}

void draw_ab_axes(SvgDocument& svg, const AbFrame& frame) {
  const Box& box = frame.box;
  svg.open_group(R"(id="axes" font-size="13")");
  // Each of the steps + 1 grid values gets a tick 6 units below the frame and a label under it.
  // Only the inner lines are drawn across, since the two edges are the frame's own rectangle.
  for (long line = 0; line <= frame.steps; ++line) {
    const double a = frame.a_at(line);
    const double x = frame.to_pixel({a, 0}).x;
    // The axes through the greys a little darker than the rest of the grid.
    const std::string_view grid = a == 0 ? R"(stroke="#b0b0b0")" : R"(stroke="#e3e3e3")";
    if (line > 0 && line < frame.steps) svg.line({x, box.top}, {x, box.bottom}, grid);
    svg.line({x, box.bottom}, {x, box.bottom + 6}, R"(stroke="#000")");
    svg.text({x, box.bottom + 21}, frame.a_label(line), R"(text-anchor="middle")");
  }
  for (long line = 0; line <= frame.steps; ++line) {
    const double b = frame.b_at(line);
    const double y = frame.to_pixel({0, b}).y;
    const std::string_view grid = b == 0 ? R"(stroke="#b0b0b0")" : R"(stroke="#e3e3e3")";
    if (line > 0 && line < frame.steps) svg.line({box.left, y}, {box.right, y}, grid);
    svg.line({box.left - 6, y}, {box.left, y}, R"(stroke="#000")");
    svg.text({box.left - 9, y + 4.5}, frame.b_label(line), R"(text-anchor="end")");
  }
  svg.rect(box, R"(fill="none" stroke="#000")");
  constexpr std::string_view axis_name = R"(text-anchor="middle" font-size="16" font-style="italic")";
  svg.text({(box.left + box.right) / 2, box.bottom + 42}, "a*", axis_name);
  // Halfway between two grid lines, clear of their labels however wide they are.
  const double half_step = (box.bottom - box.top) / static_cast<double>(frame.steps) / 2;
  // An even number of steps puts a grid line and its label at the vertical middle, so the name is
  // raised half a step; 8 steps over 704 units raise it 44.
  svg.text({22, (box.top + box.bottom) / 2 - (frame.steps % 2 == 0 ? half_step : 0) + 5}, "b*", axis_name);
  svg.close_group();
}

std::vector<Pixel> pixels_of(const AbFrame& frame, const AbSection& section) {
  std::vector<Pixel> pixels;
  for (const AbPoint& point : section.points) pixels.push_back(frame.to_pixel(point));
  return pixels;
}

// Each section's own colours under it: the stretch from each point to the next in the
// point's colour, a run of one colour as one line.
void draw_colour_bands(SvgDocument& svg, const AbFrame& frame, const std::vector<AbSection>& sections) {
  svg.open_group(R"(id="ab-section-colours" fill="none" stroke-width=")" + svg_number(colour_band_width) +
                 R"(" stroke-linecap="round" stroke-linejoin="round")");
  for (const AbSection& section : sections) {
    std::vector<Pixel> pixels = pixels_of(frame, section);
    pixels.push_back(pixels.front());
    std::size_t start = 0;
    for (std::size_t i = 1; i < pixels.size(); ++i) {
      // A run goes on while the next point has the colour of the run's start. At the closing point
      // i equals colours.size(), so the last run is always drawn. Neighbouring runs share an end
      // point, so the band has no gaps: colours A, A, B give p0–p1–p2 in A and p2–p0 in B.
      if (i < section.colours.size() && section.colours[i] == section.colours[start]) continue;
      svg.polyline(std::span(pixels).subspan(start, i - start + 1), "stroke=\"" + section.colours[start] + "\"");
      start = i;
    }
  }
  svg.close_group();
}

void draw_section_lines(SvgDocument& svg, LabelPlacement& placement, const AbFrame& frame,
                        const std::vector<AbSection>& sections) {
  svg.open_group(R"(id="ab-sections")");
  for (const AbSection& section : sections) {
    std::vector<Pixel> pixels = pixels_of(frame, section);
    pixels.push_back(pixels.front());
    svg.polyline(pixels, limit_style(section.colour));
    // Weight 1 with a clearance of half the band's width, so a label over the band, not only over
    // the line, counts as covering the section.
    placement.avoid_line(std::move(pixels), 1, colour_band_width / 2);
  }
  svg.close_group();
}

// The legend where the sections leave the most room, at the frame's edge.
void place_legend(SvgDocument& svg, LabelPlacement& placement, const colour::Basis& basis,
                  const std::vector<AbSection>& sections) {
  // The same choice of sections as the curve labels in ab_picture, so the legend names the
  // sections that are offered labels.
  const std::vector<std::size_t> named = named_limits(sections.size());
  std::string heading = "Sections at lightness L*";
  if (named.size() < sections.size()) {
    heading += " (" + std::to_string(named.size()) + " of " + std::to_string(sections.size()) + ")";
  }
  const std::vector<LegendEntry> entries{
      {"", "a* = b* = 0: the greys, " + std::string(basis.facts().white_label), LegendSample::white_ring},
      {"", "Under each section its colours: sRGB, clipped", LegendSample::none},
      {"", heading, LegendSample::none}};
  std::vector<LegendEntry> columned;
  for (const std::size_t index : named) {
    columned.push_back({limit_style(sections[index].colour), lightness_text(sections[index].lightness)});
  }
  const LegendExtent extent = legend_extent(entries, columned);
  // In a corner, else halfway along a side: the top right first, then round the frame.
  constexpr double inset = 8;
  const Box& box = frame_box;
  const double left = box.left + inset;
  const double right = box.right - inset - extent.width;
  const double centre = (box.left + box.right - extent.width) / 2;
  const double top = box.top + inset;
  const double bottom = box.bottom - inset - extent.height;
  const double middle = (box.top + box.bottom - extent.height) / 2;
  std::vector<Box> corners;
  // Eight candidates in order of preference. LabelPlacement::place keeps the earliest of equals,
  // so the top right wins unless another overlaps less or covers less of the section lines.
  for (const auto& [x, y] : {std::pair{right, top}, {left, top}, {right, bottom}, {left, bottom}, {right, middle},
                             {left, middle}, {centre, top}, {centre, bottom}}) {
    corners.push_back({x, y, x + extent.width, y + extent.height});
  }
  // place returns one of the candidates even when all of them overlap, and occupies it, so the
  // labels placed later keep clear of the legend.
  const Box& chosen = corners[placement.place(corners)];
  draw_legend_at(svg, {chosen.left, chosen.top}, entries, columned);
}

// The greys' ring, named as the white is.
void draw_greys(SvgDocument& svg, LabelPlacement& placement, const AbFrame& frame, const colour::Basis& basis) {
  const Pixel origin = frame.to_pixel({0, 0});
  svg.circle(origin, 4.5, R"(id="white-point" fill="#fff" stroke="#000" stroke-width="1.4")");
  // A 12 by 12 box round the ring, taken before any label is placed so that no label covers the
  // ring.
  placement.occupy({origin.x - 6, origin.y - 6, origin.x + 6, origin.y + 6});
  const std::string label(basis.facts().white_label);
  constexpr double font_size = 13 * 1.1;  // bold, measured a tenth wider
  std::vector<PlacedText> candidates;
  std::vector<Box> boxes;
  // Candidates beside the ring at 9 and 16 units out; with the origin as owner, the nearer
  // candidate wins among those equal in overlap and line cover.
  for (const double distance : {9.0, 16.0}) {
    for (const PlacedText& beside : texts_beside(origin, distance, label, font_size)) {
      candidates.push_back(beside);
      boxes.push_back(beside.box);
    }
  }
  svg.open_group(R"(id="point-labels")");
  draw_text(svg, candidates[placement.place(boxes, {}, origin)], label, R"(font-weight="bold")");
  svg.close_group();
}

}  // namespace

std::string ab_picture(const colour::Basis& basis, const std::vector<AbSection>& sections,
                       std::optional<ShownSize> shown_size) {
  SvgDocument svg(width, height, "Object colours at constant lightness", shown_size);
  svg.open_group(std::string(font_family) + R"( font-size="13")");
  svg.rect({0, 0, width, height}, R"(fill="#fff")");
  draw_caption(svg, basis, sections);
  const AbFrame frame = ab_frame(sections, frame_box);
  draw_ab_axes(svg, frame);
  // The placement starts after the axes, so grid lines and tick labels are no obstacles. Any label
  // box outside the frame box counts as blocked.
  LabelPlacement placement(frame_box);
  draw_colour_bands(svg, frame, sections);
  draw_section_lines(svg, placement, frame, sections);
  place_legend(svg, placement, basis, sections);
  draw_greys(svg, placement, frame, basis);
  std::vector<LabelledCurve> labelled;
  // Each named section's label is tried from its point `purples` on, the first point at 300° or
  // more round the white.
  for (const std::size_t index : named_limits(sections.size())) {
    const AbSection& section = sections[index];
    labelled.push_back({pixels_of(frame, section), section.purples, lightness_text(section.lightness), section.colour});
  }
  draw_curve_labels(svg, placement, labelled, frame.to_pixel({0, 0}), "ab-section-labels");
  svg.close_group();
  return svg.finished();
}

}  // namespace optcolour::plot
