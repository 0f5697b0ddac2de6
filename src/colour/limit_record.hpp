#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "colour/limit_point.hpp"
#include "colour/listed_bands.hpp"

namespace optcolour::colour {

// A point of a MacAdam limit as every front end gives it out, the command line's rows
// and Python's columns alike: the columns' names in order, their values, the ranges the
// arguments must lie in, and the words that refuse one outside.
//   luminance_factor 50, hue_angle_deg 0, x 0.51…, y 0.33…, X, Y, Z, L, a, b, C, h,
//   transitions 2, bands_nm [[360, 435.77…], [559.39…, 830]], basis "CIE 1931 2°/E"
inline constexpr std::string_view limit_columns[] = {
    "luminance_factor", "hue_angle_deg", "x", "y", "X", "Y", "Z", "L", "a", "b", "C", "h", "transitions",
    "bands_nm", "basis",
};
struct LimitRecord {
  double luminance_factor;  // Y in percent of the white
  double hue_angle_deg;     // counter-clockwise from +x around the white point
  double x;
  double y;
  double X;
  double Y;
  double Z;
  double L;  // CIELAB against the basis's white
  double a;
  double b;
  double C;  // chroma C*ab
  double h;  // hue angle h_ab in degrees, from +a* towards +b*
  int transitions;                                // the listed bands' edges inside the spectrum
  std::vector<std::pair<double, double>> bands_nm;  // the reflecting bands, from and to in nm
};
LimitRecord limit_record(const BandListing& listing, double luminance_factor, double hue_angle_deg,
                         const LimitPoint& point);

// The hue angles per luminance factor a locus may have, and both ranges as every refusal
// words them: "--points needs a whole number from 3 to 1000000, not '2'".
inline constexpr long fewest_points = 3;
inline constexpr long most_points = 1'000'000;
inline constexpr std::string_view points_range = "3 to 1000000";
inline constexpr std::string_view luminance_factor_range = "0.000001 to 99.999999";

}  // namespace optcolour::colour
