#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "plot/label_placement.hpp"
#include "plot/locus_geometry.hpp"
#include "plot/svg_document.hpp"

namespace optcolour::plot {

// The picture's canvas: 800 × 920 px, the diagram's x from 0 to 0.8 and y from 0 to
// 0.9 at 880 px per unit inside the frame, the caption above it.
inline constexpr double canvas_width = 800;
inline constexpr double canvas_height = 920;
inline constexpr double pixels_per_unit = 880;
inline constexpr Box diagram_frame{72, 870 - 0.9 * pixels_per_unit,
                                   72 + 0.8 * pixels_per_unit, 870};

// (0, 0) -> 72, 870    (0.8, 0.9) -> 776, 78
Pixel to_pixel(Chromaticity c);
std::vector<Pixel> to_pixels(const std::vector<Chromaticity>& points);

// The width a text takes: a generous 0.6 em a character, so that its box holds it in
// any of the usual sans-serif fonts.
double text_width(std::string_view text, double font_size);

// One line of text: where it is anchored, how (start, middle or end) and what it covers.
struct PlacedText {
  Pixel anchor;
  std::string_view text_anchor;
  Box box;
};

// Text set at a distance from a point on the side away from the white point.
PlacedText outward_text(Pixel at, Pixel white, double distance, std::string_view text,
                        double font_size);

// Text set beside a point: to its right, left, above or below, at a distance.
std::vector<PlacedText> texts_around(Pixel at, double distance, std::string_view text,
                                     double font_size);

// Text set round a point at a distance: to its right, left, above and below it, on the
// four diagonals, then to its right and left resting on its level or hanging from it.
std::vector<PlacedText> texts_beside(Pixel at, double distance, std::string_view text, double font_size);

// The same, beyond the point away from the white point first.
std::vector<PlacedText> texts_round(Pixel at, Pixel white, double distance, std::string_view text,
                                    double font_size);

// A label this far or farther from its point is joined to it by a leader line, or it
// would be read as another point's.
inline constexpr double leader_distance = 20;

// The point of a box nearest a point outside it.
Pixel nearest_point(const Box& box, Pixel from);

// The leader a box set round a point needs: from the edge of the point's mark (its
// radius) to the box, where the box is leader_distance or farther from the point.
std::optional<Segment> leader_to(const Box& box, Pixel from, double mark_radius);

// A thin grey line, as every leader is drawn.
void draw_leader(SvgDocument& svg, const Segment& leader);

void draw_text(SvgDocument& svg, const PlacedText& placed, std::string_view content,
               std::string_view attributes);

// The unit vector from the white point towards a point, in pixels.
Pixel away_from_white(Pixel at, Pixel white);

}  // namespace optcolour::plot
