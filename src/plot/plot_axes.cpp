#include "plot/plot_axes.hpp"

#include <string>

#include "plot/plot_canvas.hpp"

namespace optcolour::plot {

void draw_axes(SvgDocument& svg) {
  const Box& frame = diagram_frame;
  constexpr std::string_view grid = R"(stroke="#e3e3e3")";
  constexpr std::string_view tick = R"(stroke="#000")";
  svg.open_group(R"(id="axes" font-size="13")");
  for (int tenths = 0; tenths <= 8; ++tenths) {
    const double x = to_pixel({tenths / 10.0, 0}).x;
    if (tenths > 0 && tenths < 8) svg.line({x, frame.top}, {x, frame.bottom}, grid);
    svg.line({x, frame.bottom}, {x, frame.bottom + 6}, tick);
    svg.text({x, frame.bottom + 21}, "0." + std::to_string(tenths), R"(text-anchor="middle")");
  }
  for (int tenths = 0; tenths <= 9; ++tenths) {
    const double y = to_pixel({0, tenths / 10.0}).y;
    if (tenths > 0 && tenths < 9) svg.line({frame.left, y}, {frame.right, y}, grid);
    svg.line({frame.left - 6, y}, {frame.left, y}, tick);
    svg.text({frame.left - 9, y + 4.5}, "0." + std::to_string(tenths), R"(text-anchor="end")");
  }
  svg.rect(frame, R"(fill="none" stroke="#000")");
  constexpr std::string_view axis_name =
      R"(text-anchor="middle" font-size="16" font-style="italic")";
  svg.text({(frame.left + frame.right) / 2, frame.bottom + 42}, "x", axis_name);
  svg.text({22, (frame.top + frame.bottom) / 2}, "y", axis_name);
  svg.close_group();
}

}  // namespace optcolour::plot
