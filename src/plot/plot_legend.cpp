#include "plot/plot_legend.hpp"

#include <algorithm>

#include "plot/plot_canvas.hpp"

namespace optcolour::plot {

Box draw_legend(SvgDocument& svg, const std::vector<LegendEntry>& entries) {
  constexpr double font_size = 12;
  constexpr double line_height = 18;
  constexpr double sample_width = 44;
  double width = 0;
  for (const LegendEntry& entry : entries) {
    width = std::max(width, text_width(entry.text, font_size));
  }
  width += sample_width;
  const Box& frame = diagram_frame;
  const Box box{frame.right - 8 - width, frame.top + 8, frame.right - 8,
                frame.top + 16 + line_height * static_cast<double>(entries.size())};
  svg.open_group(R"(id="legend" font-size="12")");
  svg.rect(box, R"(fill="#fff" stroke="#999" stroke-width="0.6")");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const double y = box.top + 4 + line_height * (static_cast<double>(i) + 0.5);
    if (entries[i].line_style.empty()) {
      svg.circle({box.left + 20, y}, 4, R"(fill="#fff" stroke="#000" stroke-width="1.2")");
    } else {
      svg.line({box.left + 8, y}, {box.left + 32, y}, entries[i].line_style);
    }
    svg.text({box.left + sample_width - 6, y + 4}, entries[i].text, "");
  }
  svg.close_group();
  return box;
}

}  // namespace optcolour::plot
