#pragma once

#include <string>
#include <string_view>

namespace optcolour::plot {

// How the picture draws each kind of line, as SVG attributes; the legend shows the same.
inline constexpr std::string_view locus_style = R"(fill="none" stroke="#000" stroke-width="1.6")";
inline constexpr std::string_view purple_line_style = R"(stroke="#8b1a9b" stroke-width="1.6")";
inline constexpr std::string_view full_colour_style =
    R"(fill="none" stroke="#8c8c8c" stroke-width="1.3")";
inline constexpr std::string_view wavelength_line_style =
    R"(fill="none" stroke="#000" stroke-width="1.3")";
// A MacAdam limit, in its colour ("#rrggbb").
inline std::string limit_style(std::string_view colour) {
  return "fill=\"none\" stroke=\"" + std::string(colour) + R"(" stroke-width="1.3")";
}
inline constexpr std::string_view hue_equal_style =
    R"(fill="none" stroke="#1f4fa8" stroke-width="1.3" stroke-dasharray="7 4")";

// The band of the locus a pigment reflects, in the pigment's colour ("#rrggbb").
inline std::string band_style(std::string_view colour) {
  return "fill=\"none\" stroke=\"" + std::string(colour) +
         R"(" stroke-width="9" stroke-linecap="round" stroke-linejoin="round")";
}

inline constexpr std::string_view font_family =
    R"(font-family="DejaVu Sans, Verdana, Arial, Helvetica, sans-serif")";

}  // namespace optcolour::plot
