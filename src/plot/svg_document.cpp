/*
 * Builds an SVG document as one growing string. The constructor writes the XML declaration, the
 * svg root with its viewBox and shown size, and the title. Each drawing call then appends one
 * element, and finished returns a copy with the root closed. Coordinates pass through svg_number
 * and text through xml_escaped, while attribute strings are inserted verbatim. Groups are not
 * counted, so callers must close each one they open before calling finished.
 */
#include "plot/svg_document.hpp"

#include <charconv>
#include <cmath>

namespace optcolour::plot {

SvgDocument::SvgDocument(double width, double height, std::string_view title,
                         std::optional<ShownSize> shown) {
  const std::string w = svg_number(width);
  const std::string h = svg_number(height);
  // Given a shown size, width and height are in pixels while the viewBox keeps the drawing's
  // units. SVG's default aspect handling then scales the drawing to fit and centres it.
  const std::string shown_w = shown ? std::to_string(shown->width) : w;
  const std::string shown_h = shown ? std::to_string(shown->height) : h;
  text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + shown_w +
          "\" height=\"" + shown_h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" +
          "<title>" + xml_escaped(title) + "</title>\n";
}

void SvgDocument::open_group(std::string_view attributes) {
  text_ += "<g " + std::string(attributes) + ">\n";
}

void SvgDocument::close_group() { text_ += "</g>\n"; }

void SvgDocument::line(Pixel from, Pixel to, std::string_view attributes) {
  element("line",
          "x1=\"" + svg_number(from.x) + "\" y1=\"" + svg_number(from.y) + "\" x2=\"" +
              svg_number(to.x) + "\" y2=\"" + svg_number(to.y) + "\"",
          attributes);
}

void SvgDocument::polyline(std::span<const Pixel> points, std::string_view attributes) {
  std::string list;
  for (const Pixel& point : points) {
    if (!list.empty()) list += ' ';
    list += svg_number(point.x) + ',' + svg_number(point.y);
  }
  element("polyline", "points=\"" + list + "\"", attributes);
}

void SvgDocument::circle(Pixel centre, double radius, std::string_view attributes) {
  element("circle",
          "cx=\"" + svg_number(centre.x) + "\" cy=\"" + svg_number(centre.y) + "\" r=\"" +
              svg_number(radius) + "\"",
          attributes);
}

// The box's edges give the size: left 10 and right 30 give width 20.
void SvgDocument::rect(const Box& box, std::string_view attributes) {
  element("rect",
          "x=\"" + svg_number(box.left) + "\" y=\"" + svg_number(box.top) + "\" width=\"" +
              svg_number(box.right - box.left) + "\" height=\"" + svg_number(box.bottom - box.top) +
              "\"",
          attributes);
}

void SvgDocument::text(Pixel anchor, std::string_view content, std::string_view attributes) {
  // An empty subscript writes no tspan, so this is plain text.
  subscripted_text(anchor, content, "", attributes);
}

// Here and in element() the pieces are appended one by one: GCC 12 warns falsely
// (-Wrestrict) on some concatenated temporaries in the release build.
void SvgDocument::subscripted_text(Pixel anchor, std::string_view content, std::string_view subscript,
                                   std::string_view attributes) {
  text_ += "<text x=\"" + svg_number(anchor.x) + "\" y=\"" + svg_number(anchor.y) + "\"";
  if (!attributes.empty()) {
    text_ += ' ';
    text_ += attributes;
  }
  text_ += '>';
  text_ += xml_escaped(content);
  if (!subscript.empty()) {
    // The dy lowers the subscript's baseline by 0.3em, and its font is 70% of the text's.
    text_ += R"(<tspan dy="0.3em" font-size="70%">)";
    text_ += xml_escaped(subscript);
    text_ += "</tspan>";
  }
  text_ += "</text>\n";
}

// Only the returned copy is closed; text_ is left as it was, so each call gives the same text.
std::string SvgDocument::finished() const { return text_ + "</svg>\n"; }

void SvgDocument::element(std::string_view name, const std::string& geometry,
                          std::string_view attributes) {
  text_ += '<';
  text_ += name;
  text_ += ' ';
  text_ += geometry;
  if (!attributes.empty()) {
    text_ += ' ';
    text_ += attributes;
  }
  text_ += "/>\n";
}

std::string svg_number(double value) {
  // Rounds to hundredths: 3.14159 gives 314.159, rounded to 314, so 3.14. Near zero, -0.004 rounds
  // to -0.0, which compares equal to 0.0 and is written as 0, not "-0".
  const double rounded = std::round(value * 100.0) / 100.0;
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, rounded == 0.0 ? 0.0 : rounded,
                    std::chars_format::fixed, 2)
          .ptr;
  std::string text(buffer, end);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string xml_escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '&': escaped += "&amp;"; break;
      // Escaping the double quote also lets the result sit inside a double-quoted attribute value.
      // Apostrophes pass through unchanged.
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace optcolour::plot
