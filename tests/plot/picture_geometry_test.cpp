#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cie/built_in_basis.hpp"
#include "classic/classic_basis.hpp"
#include "plot/ab_picture.hpp"
#include "plot/ab_sections.hpp"
#include "plot/full_colour_curve.hpp"
#include "plot/limit_curves.hpp"
#include "plot/plot_picture.hpp"
#include "xml_tree.hpp"

// What a user sees in the pictures, checked on the parsed SVG over a table of
// wavelengths in both bases: every pigment's dot on a drawn curve of full colours, the
// line from l through the white point to lc straight, no label over another label or
// over that line, and every box beside its dot or joined to it by a leader.
namespace optcolour::plot {
namespace {

using testing::XmlElement;

struct Point {
  double x;
  double y;
};
struct Rectangle {
  double left, top, right, bottom;
  std::string what;
};

double number_of(const XmlElement& element, const std::string& name) {
  const std::string& text = element.attributes.at(name);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::vector<Point> points_of(const XmlElement& polyline) {
  std::vector<Point> points;
  const std::string& text = polyline.attributes.at("points");
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t comma = text.find(',', at);
    const std::size_t space = std::min(text.find(' ', comma), text.size());
    Point p{};
    std::from_chars(text.data() + at, text.data() + comma, p.x);
    std::from_chars(text.data() + comma + 1, text.data() + space, p.y);
    points.push_back(p);
    at = space + 1;
  }
  return points;
}

double distance_to_segment(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

double distance_to_polyline(Point p, const std::vector<Point>& line) {
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < line.size(); ++i) {
    nearest = std::min(nearest, distance_to_segment(p, line[i - 1], line[i]));
  }
  return nearest;
}

double distance_to_box(Point p, const Rectangle& box) {
  const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
  const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
  return std::hypot(dx, dy);
}

// Whether the segment passes through the box's inside (Liang–Barsky).
bool segment_enters(Point a, Point b, const Rectangle& box) {
  double enter = 0;
  double leave = 1;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double edges[4][2] = {{-dx, a.x - box.left}, {dx, box.right - a.x}, {-dy, a.y - box.top}, {dy, box.bottom - a.y}};
  for (const auto& [p, q] : edges) {
    if (p == 0) {
      if (q <= 0) return false;
    } else if (p < 0) {
      enter = std::max(enter, q / p);
    } else {
      leave = std::min(leave, q / p);
    }
  }
  return enter < leave;
}

bool overlap(const Rectangle& a, const Rectangle& b) {
  return std::min(a.right, b.right) > std::max(a.left, b.left) && std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
}

// A text's box as the picture's own measure has it: 0.6 em a character, from 0.85 em
// above the baseline to 0.3 em below.
Rectangle text_box(const XmlElement& text, double font_size) {
  std::size_t characters = 0;
  for (char c : text.text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  const double width = static_cast<double>(characters) * font_size * 0.6;
  const double x = number_of(text, "x");
  const double y = number_of(text, "y");
  const auto anchor = text.attributes.find("text-anchor");
  const std::string how = anchor == text.attributes.end() ? "start" : anchor->second;
  const double left = how == "start" ? x : how == "end" ? x - width : x - width / 2;
  return {left, y - 0.85 * font_size, left + width, y + 0.3 * font_size, text.text};
}

Rectangle rect_box(const XmlElement& rect, const std::string& what) {
  const double x = number_of(rect, "x");
  const double y = number_of(rect, "y");
  return {x, y, x + number_of(rect, "width"), y + number_of(rect, "height"), what};
}

// Every text below the element, with the font size it inherits.
void collect_texts(const XmlElement& element, double font_size, std::vector<Rectangle>& boxes) {
  if (element.attributes.contains("font-size")) font_size = number_of(element, "font-size");
  if (element.name == "text") boxes.push_back(text_box(element, font_size));
  for (const auto& child : element.children) collect_texts(*child, font_size, boxes);
}

// The labels of the diagram: the boxes of the pigments and of the MacAdam limits'
// labels, the legend, and the texts of the marked points and of the locus.
std::vector<Rectangle> label_boxes(const XmlElement& root) {
  std::vector<Rectangle> boxes{rect_box(*root.find_id("legend")->all("rect").at(0), "legend")};
  for (const char* id : {"pigment-middle", "pigment-middle-gap", "pigment-short-end", "pigment-long-end"}) {
    if (const XmlElement* group = root.find_id(id)) boxes.push_back(rect_box(*group->all("rect").at(0), id));
  }
  for (const char* id : {"macadam-limits", "macadam-limit-labels"}) {
    if (const XmlElement* limits = root.find_id(id)) {
      for (const XmlElement* rect : limits->all("rect")) {
        boxes.push_back(rect_box(*rect, "limit label"));
      }
    }
  }
  for (const char* id : {"point-labels", "locus-labels"}) {
    if (const XmlElement* group = root.find_id(id)) collect_texts(*group, 13, boxes);
  }
  return boxes;
}

struct Drawn {
  std::string name;
  std::unique_ptr<XmlElement> root;
};

const colour::Basis& classic_basis() {
  static const classic::ClassicBasis basis;
  return basis;
}
const colour::Basis& cie_basis() {
  static const auto basis = cie::built_in_basis();
  return *basis;
}

// Another observer under a white of another colour.
const colour::Basis& cie_1964_d65_basis() {
  static const auto basis = cie::built_in_basis(cie::observer_of("1964"), "D65");
  return *basis;
}

// The 1931 observer under a named white.
const colour::Basis& cie_1931_basis(const std::string& illuminant) {
  static std::map<std::string, std::unique_ptr<const colour::Basis>> bases;
  std::unique_ptr<const colour::Basis>& basis = bases[illuminant];
  if (!basis) basis = cie::built_in_basis(cie::observer_of("1931"), illuminant);
  return *basis;
}

const FullColourCurves& curves_of(const colour::Basis& basis) {
  static const FullColourCurves classic = full_colour_curves(classic_basis());
  static const FullColourCurves cie = full_colour_curves(cie_basis());
  static const FullColourCurves cie_1964_d65 = full_colour_curves(cie_1964_d65_basis());
  static const FullColourCurves cie_c = full_colour_curves(cie_1931_basis("C"));
  if (&basis == &classic_basis()) return classic;
  if (&basis == &cie_1931_basis("C")) return cie_c;
  return &basis == &cie_basis() ? cie : cie_1964_d65;
}

// The pictures of the table: each wavelength in both bases, a few on the 1964 observer
// under D65, and three with MacAdam limits: two pairs of them close together, one
// pair round the white point, under C.
const std::vector<Drawn>& drawn_pictures() {
  static const std::vector<Drawn> pictures = [] {
    std::vector<Drawn> drawn;
    const auto draw = [&](const colour::Basis& basis, const char* base, const char* typed,
                          const std::vector<double>& Ys) {
      const auto calculation = basis.calculate(std::strtof(typed, nullptr));
      std::vector<LimitCurve> limits;
      if (!Ys.empty()) limits = limit_curves(*basis.object_colours(), Ys);
      auto parsed = testing::parse_xml(
          plot_picture(curves_of(basis), PlottedCalculation{typed, *calculation}, basis, limits));
      drawn.push_back({std::string(base) + " " + typed + (Ys.empty() ? "" : " --limits"), std::move(parsed.root)});
    };
    for (const char* typed : {"380", "450", "460", "493.9", "520", "569.7", "578.75", "600", "700"}) {
      draw(classic_basis(), "classic", typed, {});
      draw(cie_basis(), "--cie", typed, {});
    }
    for (const char* typed : {"450", "520", "569.7", "600"}) {
      draw(cie_1964_d65_basis(), "--observer 1964 --illuminant D65", typed, {});
    }
    draw(cie_basis(), "--cie", "450", {10, 50, 90});
    draw(cie_basis(), "--cie", "569.7", {10, 50, 90});
    draw(cie_1931_basis("C"), "--illuminant C", "600", {1, 5, 95, 99});
    return drawn;
  }();
  return pictures;
}

// Limits alone, without a wavelength: 1, 5 and 9 of them under E, D65 (the README's
// picture) and A, a crowd of 40 where not every label finds room, and the limits of
// the picture with 600 nm under C.
const std::vector<Drawn>& limit_pictures() {
  static const std::vector<Drawn> pictures = [] {
    std::vector<Drawn> drawn;
    const std::vector<std::vector<double>> lists = {
        {50}, {10, 30, 50, 70, 90}, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {1, 5, 95, 99}};
    for (const char* illuminant : {"E", "D65", "A"}) {
      for (const std::vector<double>& Ys : lists) {
        const colour::Basis& basis = cie_1931_basis(illuminant);
        std::string name = std::string("--illuminant ") + illuminant + " --limits";
        for (const double Y : Ys) {
          name += ' ';
          name += std::to_string(static_cast<int>(Y));
        }
        drawn.push_back({name, testing::parse_xml(plot_picture({}, std::nullopt, basis,
                                                               limit_curves(*basis.object_colours(), Ys)))
                                   .root});
      }
    }
    std::vector<double> crowd;
    for (int Y = 2; Y <= 80; Y += 2) crowd.push_back(Y);
    const colour::Basis& d65 = cie_1931_basis("D65");
    drawn.push_back({"--illuminant D65, 40 limits",
                     testing::parse_xml(plot_picture({}, std::nullopt, d65, limit_curves(*d65.object_colours(), crowd)))
                         .root});
    return drawn;
  }();
  return pictures;
}

// Every picture of both tables.
std::vector<const Drawn*> all_pictures() {
  std::vector<const Drawn*> all;
  for (const Drawn& picture : drawn_pictures()) all.push_back(&picture);
  for (const Drawn& picture : limit_pictures()) all.push_back(&picture);
  return all;
}

// The dot of every pigment lies on a curve of full colours: the middle and middle-gap
// pigments of a pair on theirs, the end pigments of the green band on the arcs that
// close the curves. Within 0.5 px, a third of the curve's stroke.
TEST(PictureGeometry, EveryPigmentDotLiesOnADrawnCurve) {
  for (const Drawn& picture : drawn_pictures()) {
    SCOPED_TRACE(picture.name);
    std::vector<std::vector<Point>> curves;
    for (const char* id : {"full-colours-middle", "full-colours-middle-gap", "full-colours-short-end",
                           "full-colours-long-end"}) {
      const XmlElement* curve = picture.root->find_id(id);
      ASSERT_NE(curve, nullptr) << id;
      curves.push_back(points_of(*curve));
    }
    int dots = 0;
    for (const char* id : {"pigment-middle", "pigment-middle-gap", "pigment-short-end", "pigment-long-end"}) {
      const XmlElement* group = picture.root->find_id(id);
      if (group == nullptr) continue;
      ++dots;
      const XmlElement& dot = *group->all("circle").at(0);
      const Point centre{number_of(dot, "cx"), number_of(dot, "cy")};
      double nearest = std::numeric_limits<double>::infinity();
      for (const auto& curve : curves) nearest = std::min(nearest, distance_to_polyline(centre, curve));
      EXPECT_LT(nearest, 0.5) << id;
    }
    EXPECT_EQ(dots, 2);
  }
}

// l, the white point and lc (or the input and the purple line) lie on one straight
// line, to the 0.005 px the coordinates are written to, and the line's ends lie on the
// drawn locus (or the purple line): within 1 px, as the classic tables' locus pieces
// curve off the published points' chords by up to 0.75 px.
TEST(PictureGeometry, TheLineThroughTheWhitePointIsStraight) {
  for (const Drawn& picture : drawn_pictures()) {
    SCOPED_TRACE(picture.name);
    const XmlElement* line = picture.root->find_id("pair-line");
    if (line == nullptr) line = picture.root->find_id("input-line");
    ASSERT_NE(line, nullptr);
    const std::vector<Point> points = points_of(*line);
    ASSERT_EQ(points.size(), 3u);
    const XmlElement& white = *picture.root->find_id("white-point");
    EXPECT_NEAR(points[1].x, number_of(white, "cx"), 0.006);
    EXPECT_NEAR(points[1].y, number_of(white, "cy"), 0.006);
    const double length = std::hypot(points[2].x - points[0].x, points[2].y - points[0].y);
    const double cross = (points[1].x - points[0].x) * (points[2].y - points[0].y) -
                         (points[1].y - points[0].y) * (points[2].x - points[0].x);
    EXPECT_LT(std::fabs(cross) / length, 0.01) << "the white point's distance from the line l–lc, px";
    const std::vector<Point> locus = points_of(*picture.root->find_id("spectral-locus"));
    EXPECT_LT(distance_to_polyline(points[0], locus), 1.0);
    const XmlElement& purple = *picture.root->find_id("purple-line");
    const std::vector<Point> purple_line{{number_of(purple, "x1"), number_of(purple, "y1")},
                                         {number_of(purple, "x2"), number_of(purple, "y2")}};
    EXPECT_LT(std::min(distance_to_polyline(points[2], locus), distance_to_polyline(points[2], purple_line)), 1.0);
  }
}

// No label covers another, nor a limit's label, and none lies over the line through the
// white point.
TEST(PictureGeometry, LabelsKeepClearOfEachOtherAndOfTheLine) {
  for (const Drawn* drawn : all_pictures()) {
    const Drawn& picture = *drawn;
    SCOPED_TRACE(picture.name);
    const std::vector<Rectangle> boxes = label_boxes(*picture.root);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(overlap(boxes[i], boxes[j])) << boxes[i].what << " over " << boxes[j].what;
      }
    }
    const XmlElement* line = picture.root->find_id("pair-line");
    if (line == nullptr) line = picture.root->find_id("input-line");
    if (line == nullptr) continue;
    const std::vector<Point> points = points_of(*line);
    for (const Rectangle& box : boxes) {
      for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_FALSE(segment_enters(points[i - 1], points[i], box)) << box.what << " over the line";
      }
    }
  }
}

// The white point's name lies over no limit's line (the README's picture had "D65" on
// the Y = 90 curve), and every limit of a picture of up to twelve has its label.
TEST(PictureGeometry, TheWhitePointsNameKeepsOffTheLimitsAndEveryLimitIsLabelled) {
  for (const Drawn* drawn : all_pictures()) {
    const Drawn& picture = *drawn;
    const XmlElement* limits = picture.root->find_id("macadam-limits");
    if (limits == nullptr) continue;
    SCOPED_TRACE(picture.name);
    const auto point_texts = picture.root->find_id("point-labels")->all("text");
    ASSERT_FALSE(point_texts.empty());
    const Rectangle white_label = text_box(*point_texts.back(), 13);
    const auto curves = limits->all("polyline");
    for (const XmlElement* curve : curves) {
      const std::vector<Point> points = points_of(*curve);
      for (std::size_t i = 1; i < points.size(); ++i) {
        ASSERT_FALSE(segment_enters(points[i - 1], points[i], white_label)) << white_label.what << " over a limit";
      }
    }
    if (curves.size() > 12) continue;
    const XmlElement* labels = picture.root->find_id("macadam-limit-labels");
    if (labels == nullptr) labels = limits;
    EXPECT_EQ(labels->all("text").size(), curves.size()) << labels->all_text();
  }
}

// The ticks where the locus bunches up keep their shared label, less what a mark says.
TEST(PictureGeometry, TheBunchedTicksKeepTheirLabel) {
  const struct {
    const char* picture;
    const char* label;
  } cases[] = {
      {"classic 450", "380\u2013440"}, {"classic 380", "400\u2013440"}, {"--cie 450", "360\u2013440"},
      {"--cie 380", "360\u2013440"},   {"classic 520", "380\u2013440"},
  };
  for (const auto& c : cases) {
    const auto drawn = std::find_if(drawn_pictures().begin(), drawn_pictures().end(),
                                    [&](const Drawn& picture) { return picture.name == c.picture; });
    ASSERT_NE(drawn, drawn_pictures().end()) << c.picture;
    const auto texts = drawn->root->find_id("locus-labels")->all("text");
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const XmlElement* text) { return text->text == c.label; }))
        << c.picture << ": " << drawn->root->find_id("locus-labels")->all_text();
  }
}

// A pigment's box is within 20 px of its dot, or a leader runs from the dot's edge to
// the box.
TEST(PictureGeometry, EveryBoxIsBesideItsDotOrLedToIt) {
  int led = 0;
  for (const Drawn& picture : drawn_pictures()) {
    SCOPED_TRACE(picture.name);
    for (const char* id : {"pigment-middle", "pigment-middle-gap", "pigment-short-end", "pigment-long-end"}) {
      const XmlElement* group = picture.root->find_id(id);
      if (group == nullptr) continue;
      const XmlElement& dot = *group->all("circle").at(0);
      const Point centre{number_of(dot, "cx"), number_of(dot, "cy")};
      const Rectangle box = rect_box(*group->all("rect").at(0), id);
      const std::vector<const XmlElement*> leaders = group->all("line");
      if (distance_to_box(centre, box) < 20) {
        EXPECT_TRUE(leaders.empty()) << id;
        continue;
      }
      ++led;
      ASSERT_EQ(leaders.size(), 1u) << id << " is " << distance_to_box(centre, box) << " px from its dot";
      const Point from{number_of(*leaders[0], "x1"), number_of(*leaders[0], "y1")};
      const Point to{number_of(*leaders[0], "x2"), number_of(*leaders[0], "y2")};
      EXPECT_NEAR(std::hypot(from.x - centre.x, from.y - centre.y), number_of(dot, "r"), 0.02) << id;
      EXPECT_LT(distance_to_box(to, box), 0.01) << id;
    }
  }
  // The table holds crowded pictures: some boxes had to go farther out.
  RecordProperty("boxes with leaders", led);
}

// The a*b* sections: at L* 20, 50 and 80 under D65, under LED-V1 (whose sections bulge
// elsewhere) and on the 1964 observer; nine under E; a crowd of 30 under A, where not
// every label finds room.
const std::vector<Drawn>& ab_pictures() {
  static const std::vector<Drawn> pictures = [] {
    std::vector<Drawn> drawn;
    const auto draw = [&](const char* observer, const char* illuminant, const std::vector<double>& lightnesses) {
      const auto basis = cie::built_in_basis(cie::observer_of(observer), illuminant);
      drawn.push_back({std::string(observer) + " " + illuminant + " --ab, " + std::to_string(lightnesses.size()),
                       testing::parse_xml(ab_picture(*basis, ab_sections(*basis->object_colours(), lightnesses))).root});
    };
    draw("1931", "D65", {20, 50, 80});
    draw("1931", "LED-V1", {20, 50, 80});
    draw("1964", "D65", {20, 50, 80});
    draw("1931", "E", {10, 20, 30, 40, 50, 60, 70, 80, 90});
    std::vector<double> crowd;
    for (int L = 3; L <= 90; L += 3) crowd.push_back(L);
    draw("1931", "A", crowd);
    return drawn;
  }();
  return pictures;
}

Rectangle frame_of(const XmlElement& root) { return rect_box(*root.find_id("axes")->all("rect").at(0), "frame"); }

// A grid value as the axes write it, with its minus sign.
double grid_value(const std::string& text) {
  const std::string minus = "\u2212";
  const bool negative = text.rfind(minus, 0) == 0;
  const std::string digits = negative ? text.substr(minus.size()) : text;
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return negative ? -value : value;
}

// Each section a closed line inside the frame; a* and b* at one scale, the ticks of both
// axes as far apart for the same step; the greys' ring where both axes read 0.
TEST(AbPictureGeometry, ClosedSectionsInASquareFrameAtOneScale) {
  for (const Drawn& picture : ab_pictures()) {
    SCOPED_TRACE(picture.name);
    const Rectangle frame = frame_of(*picture.root);
    EXPECT_NEAR(frame.right - frame.left, frame.bottom - frame.top, 0.01);
    for (const XmlElement* curve : picture.root->find_id("ab-sections")->all("polyline")) {
      const std::vector<Point> points = points_of(*curve);
      ASSERT_GT(points.size(), 360u);
      EXPECT_EQ(points.front().x, points.back().x);
      EXPECT_EQ(points.front().y, points.back().y);
      for (const Point& p : points) {
        ASSERT_TRUE(p.x > frame.left && p.x < frame.right && p.y > frame.top && p.y < frame.bottom) << p.x << "," << p.y;
      }
    }
    // The tick labels: the a* axis's centred below the frame, the b* axis's ending left of it.
    std::vector<std::pair<double, double>> across, up;  // value, pixel
    for (const XmlElement* text : picture.root->find_id("axes")->all("text")) {
      if (text->text == "a*" || text->text == "b*") continue;
      const bool a_axis = text->attributes.at("text-anchor") == "middle";
      (a_axis ? across : up).emplace_back(grid_value(text->text), number_of(*text, a_axis ? "x" : "y"));
    }
    ASSERT_GE(across.size(), 3u);
    ASSERT_EQ(across.size(), up.size());
    const double per_unit_across = (across.back().second - across.front().second) / (across.back().first - across.front().first);
    const double per_unit_up = (up.front().second - up.back().second) / (up.back().first - up.front().first);
    EXPECT_NEAR(per_unit_across, per_unit_up, 1e-3 * per_unit_across);
    const XmlElement& ring = *picture.root->find_id("white-point");
    EXPECT_NEAR(number_of(ring, "cx"), across.front().second - across.front().first * per_unit_across, 0.02);
    // The b* labels sit 4.5 px below their lines.
    EXPECT_NEAR(number_of(ring, "cy"), up.front().second - 4.5 + up.front().first * per_unit_up, 0.02);
  }
}

// No label covers another or leaves the frame; the greys' name lies over no section;
// every section of a picture of up to twelve has its label, in its colour.
TEST(AbPictureGeometry, LabelsKeepClearOfEachOtherAndOfTheSections) {
  for (const Drawn& picture : ab_pictures()) {
    SCOPED_TRACE(picture.name);
    std::vector<Rectangle> boxes{rect_box(*picture.root->find_id("legend")->all("rect").at(0), "legend")};
    for (const XmlElement* rect : picture.root->find_id("ab-section-labels")->all("rect")) {
      boxes.push_back(rect_box(*rect, "section label"));
    }
    collect_texts(*picture.root->find_id("point-labels"), 13, boxes);
    const Rectangle frame = frame_of(*picture.root);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(boxes[i].left >= frame.left && boxes[i].right <= frame.right && boxes[i].top >= frame.top &&
                  boxes[i].bottom <= frame.bottom)
          << boxes[i].what;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(overlap(boxes[i], boxes[j])) << boxes[i].what << " over " << boxes[j].what;
      }
    }
    const Rectangle greys = boxes.back();
    const auto curves = picture.root->find_id("ab-sections")->all("polyline");
    for (const XmlElement* curve : curves) {
      const std::vector<Point> points = points_of(*curve);
      for (std::size_t i = 1; i < points.size(); ++i) {
        ASSERT_FALSE(segment_enters(points[i - 1], points[i], greys)) << greys.what << " over a section";
      }
    }
    if (curves.size() > 12) continue;
    const auto labels = picture.root->find_id("ab-section-labels")->all("text");
    ASSERT_EQ(labels.size(), curves.size()) << picture.root->find_id("ab-section-labels")->all_text();
    for (std::size_t i = 0; i < curves.size(); ++i) {
      EXPECT_EQ(labels[i]->attributes.at("fill"), curves[i]->attributes.at("stroke"));
    }
  }
}

}  // namespace
}  // namespace optcolour::plot
