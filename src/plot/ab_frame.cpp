/*
 * Fits a square grid round the a*b* sections. ab_frame takes the range of every point together
 * with the origin and pads it. It then walks up the 1, 2, 5 ladder of grid steps until both axes
 * fit in at most most_steps whole steps, and centres the narrower axis. GridStep turns step counts
 * into values, and into labels by integer arithmetic.
 */
#include "plot/ab_frame.hpp"

#include <algorithm>
#include <cmath>
#include <string>


namespace optcolour::plot {
namespace {

// The cap on grid steps per axis, and the divisor that picks the first step tried.
constexpr long most_steps = 10;

// The ladder runs 1, 2, 5, then 1 of the next power: 5·10^1 (50) is followed by 1·10^2 (100).
GridStep next_step(GridStep step) {
  if (step.mantissa == 1) return {2, step.exponent};
  if (step.mantissa == 2) return {5, step.exponent};
  return {1, step.exponent + 1};
}

}  // namespace

double GridStep::times(long k) const {
  const double whole = static_cast<double>(k * mantissa);
  return exponent >= 0 ? whole * std::pow(10.0, exponent) : whole / std::pow(10.0, -exponent);
}

Pixel AbFrame::to_pixel(AbPoint point) const {
  // Pixels per unit come from the box's width alone, and b* uses the same scale, so only a square
  // box is filled on both axes; b* is subtracted because pixel y grows downward.
  const double per_unit = (box.right - box.left) / step.times(steps);
  return {box.left + (point.a - a_at(0)) * per_unit, box.bottom - (point.b - b_at(0)) * per_unit};
}

AbFrame ab_frame(const std::vector<AbSection>& sections, const Box& box) {
  // Starting every bound at 0 keeps the greys a* = b* = 0 inside the frame, even with no points at
  // all.
  double a_low = 0, a_high = 0, b_low = 0, b_high = 0;
  for (const AbSection& section : sections) {
    for (const AbPoint& point : section.points) {
      a_low = std::min(a_low, point.a);
      a_high = std::max(a_high, point.a);
      b_low = std::min(b_low, point.b);
      b_high = std::max(b_high, point.b);
    }
  }
  // Room round the curves for their labels; a frame of some size round the greys alone.
  const double margin = std::max({a_high - a_low, b_high - b_low, 1e-9}) * 0.06;
  a_low -= margin;
  a_high += margin;
  b_low -= margin;
  b_high += margin;
  const double span = std::max(a_high - a_low, b_high - b_low);
  // In the example of ab_frame.hpp the padded span is 302.4, so the first step is 10. Step 10
  // needs 31 steps and step 20 needs 16, so 50 is taken: 7 steps in a* from −4, and 6 in b* from
  // −3, which stays at −3 since (7 − 6) / 2 is 0.
  GridStep step{1, static_cast<int>(std::floor(std::log10(span / most_steps)))};
  for (;; step = next_step(step)) {
    const double size = step.times(1);
    const long a_first = static_cast<long>(std::floor(a_low / size));
    const long b_first = static_cast<long>(std::floor(b_low / size));
    const long a_steps = static_cast<long>(std::ceil(a_high / size)) - a_first;
    const long b_steps = static_cast<long>(std::ceil(b_high / size)) - b_first;
    const long steps = std::max(a_steps, b_steps);
    if (steps > most_steps) continue;
    // The narrower axis widened by whole steps on both sides alike, the odd one above.
    return {box, step, steps, a_first - (steps - a_steps) / 2, b_first - (steps - b_steps) / 2};
  }
}

std::string GridStep::label(long k) const {
  const long whole = k * mantissa;
  const unsigned long magnitude = static_cast<unsigned long>(whole < 0 ? -whole : whole);
  std::string text = whole < 0 ? "\u2212" : "";
  if (exponent >= 0) {
    text += std::to_string(magnitude);
    if (magnitude != 0) text.append(static_cast<std::size_t>(exponent), '0');
    return text;
  }
  // −3 steps of 0.0005 give magnitude 15 and scale 10000: whole part 0, fraction 15, written "−0"
  // and then ".0015".
  const auto places = static_cast<std::size_t>(-exponent);
  unsigned long scale = 1;
  for (std::size_t i = 0; i < places; ++i) scale *= 10;
  const unsigned long fraction = magnitude % scale;
  text += std::to_string(magnitude / scale);
  // 2 steps of 0.5 are 1: no point without decimals, no trailing zeros after it.
  if (fraction == 0) return text;
  // The leading zeros kept: 5 ten-thousandths -> "10005" -> "0005".
  std::string decimals = std::to_string(fraction + scale).substr(1);
  while (decimals.back() == '0') decimals.pop_back();
  text += '.';
  text += decimals;
  return text;
}

}  // namespace optcolour::plot
