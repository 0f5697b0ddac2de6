/*
 * Maps chromaticities to pixels in the fixed diagram frame and works out where text can go round a
 * point. Each candidate PlacedText carries its anchor, its SVG text-anchor and an estimated box.
 * Callers test those boxes for room, join a far one to its point by the leader that leader_to
 * finds, and draw the chosen text with draw_text.
 */
#include "plot/plot_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace optcolour::plot {
namespace {

// The anchor mode sets the box: middle centres it on anchor.x, start puts it right of the anchor
// and end left of it; vertically it reaches 0.85 em above the baseline and 0.3 em below, for
// ascenders and descenders.
PlacedText text_at(Pixel anchor, std::string_view text_anchor, double width, double baseline,
                   double font_size) {
  double left = anchor.x - width / 2;
  if (text_anchor == "start") left = anchor.x;
  if (text_anchor == "end") left = anchor.x - width;
  return {{anchor.x, baseline},
          text_anchor,
          {left, baseline - font_size * 0.85, left + width, baseline + font_size * 0.3}};
}

}  // namespace

Pixel to_pixel(Chromaticity c) {
  return {diagram_frame.left + c.x * pixels_per_unit, diagram_frame.bottom - c.y * pixels_per_unit};
}

std::vector<Pixel> to_pixels(const std::vector<Chromaticity>& points) {
  std::vector<Pixel> pixels;
  for (const Chromaticity& point : points) pixels.push_back(to_pixel(point));
  return pixels;
}

double text_width(std::string_view text, double font_size) {
  std::size_t characters = 0;
  // Counts UTF-8 code points, not bytes: "x₁₀" is 7 bytes but 3 characters, so at 13 px it is 3 ×
  // 13 × 0.6 = 23.4 px wide.
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // not a continuation byte
  }
  return static_cast<double>(characters) * font_size * 0.6;
}

Pixel away_from_white(Pixel at, Pixel white) {
  const double length = std::hypot(at.x - white.x, at.y - white.y);
  // A point on the white point itself (a limit near Y = 100 shrinks onto it) looks up.
  if (length == 0) return {0, -1};
  return {(at.x - white.x) / length, (at.y - white.y) / length};
}

PlacedText outward_text(Pixel at, Pixel white, double distance, std::string_view text,
                        double font_size) {
  const Pixel direction = away_from_white(at, white);
  const Pixel anchor{at.x + direction.x * distance, at.y + direction.y * distance};
  // A direction within 0.25 of vertical keeps the text centred over or under the point; one
  // farther to a side starts or ends the text at the anchor, so it grows away from the point.
  const std::string_view text_anchor =
      direction.x > 0.25 ? "start" : direction.x < -0.25 ? "end" : "middle";
  // Sideways text has its baseline 0.35 em below the anchor, which centres it on the anchor's
  // level. Pointing straight down (direction.y 1) the baseline drops to 0.8 em, so the text hangs
  // below; pointing straight up (−1) it moves to −0.1 em, so the text rests above.
  const double baseline = anchor.y + font_size * (0.35 + 0.45 * direction.y);
  return text_at(anchor, text_anchor, text_width(text, font_size), baseline, font_size);
}

std::vector<PlacedText> texts_around(Pixel at, double distance, std::string_view text,
                                     double font_size) {
  const double width = text_width(text, font_size);
  const double middle = at.y + font_size * 0.35;
  // In this order: right and left, centred on the point's level; above, with the baseline the
  // distance up; and below, with the box's top about the distance down (0.8 em baseline less the
  // 0.85 em ascent).
  return {text_at({at.x + distance, at.y}, "start", width, middle, font_size),
          text_at({at.x - distance, at.y}, "end", width, middle, font_size),
          text_at({at.x, at.y}, "middle", width, at.y - distance, font_size),
          text_at({at.x, at.y}, "middle", width, at.y + distance + font_size * 0.8, font_size)};
}

std::vector<PlacedText> texts_round(Pixel at, Pixel white, double distance, std::string_view text,
                                    double font_size) {
  // The outward place comes first, so a caller that takes the first place with room prefers it;
  // the twelve places of texts_beside follow.
  std::vector<PlacedText> texts{outward_text(at, white, distance, text, font_size)};
  for (const PlacedText& beside : texts_beside(at, distance, text, font_size)) texts.push_back(beside);
  return texts;
}

std::vector<PlacedText> texts_beside(Pixel at, double distance, std::string_view text, double font_size) {
  std::vector<PlacedText> texts = texts_around(at, distance, text, font_size);
  // The box's corner nearest the point lies the distance away along the diagonal.
  const double corner = distance * std::numbers::sqrt2 / 2;
  const double width = text_width(text, font_size);
  for (const double side : {1.0, -1.0}) {
    const std::string_view text_anchor = side > 0 ? "start" : "end";
    const Pixel anchor{at.x + side * corner, at.y};
    // Above, the box's bottom (baseline + 0.3 em) lies at y − corner; below, its top (baseline −
    // 0.85 em) lies at y + corner. For a distance of 16 that puts the near corner 11.3 px away
    // along each axis.
    texts.push_back(text_at(anchor, text_anchor, width, at.y - corner - font_size * 0.3, font_size));
    texts.push_back(text_at(anchor, text_anchor, width, at.y + corner + font_size * 0.85, font_size));
  }
  // Beside it, resting on its level or hanging from it: where the frame's edge or a line
  // through the point leaves no room centred on it.
  for (const double side : {1.0, -1.0}) {
    const std::string_view text_anchor = side > 0 ? "start" : "end";
    const Pixel anchor{at.x + side * distance, at.y};
    // These boxes stop 2 px short of the point's level, above it or below it.
    texts.push_back(text_at(anchor, text_anchor, width, at.y - 2 - font_size * 0.3, font_size));
    texts.push_back(text_at(anchor, text_anchor, width, at.y + 2 + font_size * 0.85, font_size));
  }
  return texts;
}

Pixel nearest_point(const Box& box, Pixel from) {
  // A point inside the box is its own nearest point, so the length found from it is zero.
  return {std::clamp(from.x, box.left, box.right), std::clamp(from.y, box.top, box.bottom)};
}

std::optional<Segment> leader_to(const Box& box, Pixel from, double mark_radius) {
  const Pixel to = nearest_point(box, from);
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  // Beyond this line the length is at least 20, so the division below is never by zero.
  if (length < leader_distance) return std::nullopt;
  // The leader starts at the edge of the mark, not at its centre: a radius of 3.5 over a length of
  // 35 gives a share of 0.1, so it starts 3.5 px along.
  const double share = mark_radius / length;
  return Segment{{from.x + share * (to.x - from.x), from.y + share * (to.y - from.y)}, to};
}

void draw_leader(SvgDocument& svg, const Segment& leader) {
  svg.line(leader.from, leader.to, R"(class="leader" stroke="#555" stroke-width="0.8")");
}

void draw_text(SvgDocument& svg, const PlacedText& placed, std::string_view content,
               std::string_view attributes) {
  // text-anchor goes first, then the caller's attributes after a space; empty attributes add
  // nothing.
  std::string all = "text-anchor=\"";
  all += placed.text_anchor;
  all += '"';
  if (!attributes.empty()) {
    all += ' ';
    all += attributes;
  }
  svg.text(placed.anchor, content, all);
}

}  // namespace optcolour::plot
