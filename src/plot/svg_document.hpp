#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plot/label_placement.hpp"

namespace optcolour::plot {

// An SVG 1.1 document built element by element. Attributes are passed as written
// (`stroke="#000" fill="none"`); coordinates and text are formatted and escaped here.
//   SvgDocument svg(800, 600); svg.text({10, 20}, "a < b", R"(font-size="12")");
//   -> ... <text x="10" y="20" font-size="12">a &lt; b</text> ... </svg>
// The size a picture is shown at, in pixels: its drawing is scaled to fit, its aspect
// kept, centred in the rest.
struct ShownSize {
  int width;
  int height;
};

class SvgDocument {
 public:
  // A drawing of width × height units, shown at that many pixels or at the size given.
  SvgDocument(double width, double height, std::string_view title,
              std::optional<ShownSize> shown = std::nullopt);

  void open_group(std::string_view attributes);
  void close_group();
  void line(Pixel from, Pixel to, std::string_view attributes);
  void polyline(std::span<const Pixel> points, std::string_view attributes);
  void circle(Pixel centre, double radius, std::string_view attributes);
  void rect(const Box& box, std::string_view attributes);
  void text(Pixel anchor, std::string_view content, std::string_view attributes);
  // Text followed by a subscript, set lower and smaller: x with "10" -> x₁₀. Without a
  // subscript, the text alone.
  void subscripted_text(Pixel anchor, std::string_view content, std::string_view subscript,
                        std::string_view attributes);

  // The whole document, the root element closed (every group must have been).
  std::string finished() const;

 private:
  void element(std::string_view name, const std::string& geometry, std::string_view attributes);

  std::string text_;
};

// A coordinate with at most two decimals: 12.5 -> "12.5", 3 -> "3", -0.004 -> "0".
std::string svg_number(double value);

// Text with the characters XML gives a meaning written as references.
std::string xml_escaped(std::string_view text);

}  // namespace optcolour::plot
