/*
 * Draws the chromaticity diagram's frame, light grid, tick labels and axis names into an SVG
 * document, in the pixel space that to_pixel maps chromaticities into. axis_names reads the
 * subscripts from the diagram's name so that draw_axes can set them under the letters.
 */
#include "plot/plot_axes.hpp"

#include <string>

#include "plot/plot_canvas.hpp"

namespace optcolour::plot {

AxisNames axis_names(std::string_view diagram) {
  // The coordinates follow the observer's year: "xy", or "x…" and "y…" with their
  // subscripts.
  const std::size_t x = diagram.find(" x");
  if (x == std::string_view::npos) return {{"x", ""}, {"y", ""}};
  const std::string_view names = diagram.substr(x + 1);
  const std::size_t space = names.find(' ');
  // A single word after the space, as "xy" in "CIE 1931 xy", holds no space, so both axes keep
  // their bare letters.
  if (space == std::string_view::npos) return {{"x", ""}, {"y", ""}};
  // For "x10 y10" space is 3, so the x subscript is names[1, 3) "10"; space + 2 skips the space
  // and the letter y, which leaves "10".
  return {{"x", std::string(names.substr(1, space - 1))}, {"y", std::string(names.substr(space + 2))}};
}

void draw_axes(SvgDocument& svg, std::string_view diagram) {
  const Box& frame = diagram_frame;
  constexpr std::string_view grid = R"(stroke="#e3e3e3")";
  constexpr std::string_view tick = R"(stroke="#000")";
  svg.open_group(R"(id="axes" font-size="13")");
  for (int tenths = 0; tenths <= 8; ++tenths) {
    const double x = to_pixel({tenths / 10.0, 0}).x;
    // The first and last lines fall on the frame's edges, which the rect draws, so only the inner
    // ones are grid lines; every tick runs 6 px below the frame.
    if (tenths > 0 && tenths < 8) svg.line({x, frame.top}, {x, frame.bottom}, grid);
    svg.line({x, frame.bottom}, {x, frame.bottom + 6}, tick);
    svg.text({x, frame.bottom + 21}, "0." + std::to_string(tenths), R"(text-anchor="middle")");
  }
  for (int tenths = 0; tenths <= 9; ++tenths) {
    const double y = to_pixel({0, tenths / 10.0}).y;
    if (tenths > 0 && tenths < 9) svg.line({frame.left, y}, {frame.right, y}, grid);
    svg.line({frame.left - 6, y}, {frame.left, y}, tick);
    // Labels end 9 px left of the frame and sit 4.5 px lower, about a third of the 13 px font, so
    // each reads centred on its line.
    svg.text({frame.left - 9, y + 4.5}, "0." + std::to_string(tenths), R"(text-anchor="end")");
  }
  svg.rect(frame, R"(fill="none" stroke="#000")");
  constexpr std::string_view axis_name =
      R"(text-anchor="middle" font-size="16" font-style="italic")";
  const AxisNames names = axis_names(diagram);
  svg.subscripted_text({(frame.left + frame.right) / 2, frame.bottom + 42}, names.x.letter, names.x.subscript,
                       axis_name);
  svg.subscripted_text({22, (frame.top + frame.bottom) / 2}, names.y.letter, names.y.subscript, axis_name);
  svg.close_group();
}

}  // namespace optcolour::plot
