/*
 * Lays out and draws the legend box. legend_extent sizes it from the entries, one a row, and from
 * the columned entries, three a row below them. draw_legend_at draws every entry in its row, and
 * draw_legend places the same box in the frame's top right corner.
 */
#include "plot/plot_legend.hpp"

#include <algorithm>

#include "plot/plot_canvas.hpp"

namespace optcolour::plot {
namespace {

constexpr double font_size = 12;
constexpr double line_height = 18;
constexpr double sample_width = 44;
constexpr std::size_t columns = 3;

// The sample fills the first 44 px: a line from 8 to 32 px, or a ring centred at 20. Text starts
// at 38 px after a sample, or at 8 px with none, and sits 4 px below the row's middle so it reads
// centred on it.
void draw_entry(SvgDocument& svg, const LegendEntry& entry, Pixel start) {
  switch (entry.sample) {
    case LegendSample::line:
      svg.line({start.x + 8, start.y}, {start.x + 32, start.y}, entry.line_style);
      break;
    case LegendSample::white_ring:
      svg.circle({start.x + 20, start.y}, 4, R"(fill="#fff" stroke="#000" stroke-width="1.2")");
      break;
    case LegendSample::none:
      break;
  }
  const double indent = entry.sample == LegendSample::none ? 8 : sample_width - 6;
  svg.text({start.x + indent, start.y + 4}, entry.text, "");
}

}  // namespace

LegendExtent legend_extent(const std::vector<LegendEntry>& entries, const std::vector<LegendEntry>& columned) {
  double width = 0;
  for (const LegendEntry& entry : entries) {
    width = std::max(width, text_width(entry.text, font_size) + sample_width);
  }
  double column_width = 0;
  for (const LegendEntry& entry : columned) {
    column_width = std::max(column_width, text_width(entry.text, font_size) + sample_width);
  }
  // The columned rows are three times the widest columned entry, so every column fits its widest
  // entry; the box takes whichever width is larger.
  width = std::max(width, column_width * static_cast<double>(columns));
  // Columned entries round up to whole rows, so 7 of them take 3 rows. The height leaves 4 px
  // above and below the rows; with no entries at all the box is 8 px high.
  const std::size_t rows = entries.size() + (columned.size() + columns - 1) / columns;
  return {width, 8 + line_height * static_cast<double>(rows)};
}

Box draw_legend_at(SvgDocument& svg, Pixel top_left, const std::vector<LegendEntry>& entries,
                   const std::vector<LegendEntry>& columned) {
  const LegendExtent extent = legend_extent(entries, columned);
  // The columns split the whole width, so they grow wider when a single-row entry is wider than
  // three columned ones.
  const double column_width = extent.width / static_cast<double>(columns);
  const Box box{top_left.x, top_left.y, top_left.x + extent.width, top_left.y + extent.height};
  svg.open_group(R"(id="legend" font-size="12")");
  svg.rect(box, R"(fill="#fff" stroke="#999" stroke-width="0.6")");
  // Row r's middle lies 4 px of padding plus r and a half line heights below the top: row 0 at 13
  // px, row 1 at 31 px.
  const auto row_middle = [&](std::size_t row) { return box.top + 4 + line_height * (static_cast<double>(row) + 0.5); };
  for (std::size_t i = 0; i < entries.size(); ++i) draw_entry(svg, entries[i], {box.left, row_middle(i)});
  for (std::size_t i = 0; i < columned.size(); ++i) {
    draw_entry(svg, columned[i],
               {box.left + column_width * static_cast<double>(i % columns), row_middle(entries.size() + i / columns)});
  }
  svg.close_group();
  return box;
}

Box draw_legend(SvgDocument& svg, const std::vector<LegendEntry>& entries, const std::vector<LegendEntry>& columned) {
  const LegendExtent extent = legend_extent(entries, columned);
  const Box& frame = diagram_frame;
  // The extent is computed here too, to put the box's right edge 8 px inside the frame's right
  // edge; its top is 8 px below the frame's top.
  return draw_legend_at(svg, {frame.right - 8 - extent.width, frame.top + 8}, entries, columned);
}

}  // namespace optcolour::plot
