#include "numbers/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace optcolour::numbers {
namespace {

// A magnitude rounded to a fixed number of significant digits: d1.d2d3... × 10^exponent,
// d1 not 0.
struct Rounded {
  std::string digits;
  int exponent = 0;
};

// Rounds the exact binary value once, to nearest, by the library's exact conversion.
Rounded round_to_digits(double magnitude, int significant) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, significant - 1);
  const std::string_view text(buffer, result.ptr);
  const auto e = text.find('e');
  Rounded rounded;
  for (char c : text.substr(0, e)) {
    if (c != '.') rounded.digits += c;
  }
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                  rounded.exponent);
  return rounded;
}

struct Layout {
  int scientific_from_exponent;  // e at or above this: scientific
  int fixed_places;              // more decimal places than this: scientific
  char exponent_letter;
};

std::string lay_out(bool negative, Rounded rounded, const Layout& layout) {
  const auto last = rounded.digits.find_last_not_of('0');
  const std::string digits = rounded.digits.substr(0, last + 1);
  const int s = static_cast<int>(digits.size());
  const int e = rounded.exponent;

  std::string text(1, negative ? '-' : ' ');
  if (e >= layout.scientific_from_exponent || e - s < -layout.fixed_places - 1) {
    text += digits[0];
    if (s > 1) {
      text += '.';
      text += digits.substr(1);
    }
    text += layout.exponent_letter;
    text += e < 0 ? '-' : '+';
    const int magnitude = std::abs(e);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  } else if (e >= 0) {
    text += digits.substr(0, std::min(s, e + 1));
    text.append(std::max(0, e + 1 - s), '0');
    if (s > e + 1) {
      text += '.';
      text += digits.substr(e + 1);
    }
  } else {
    text += '.';
    text.append(-e - 1, '0');
    text += digits;
  }
  return text;
}

// Infinities and NaN never appear on the dialogue's ordinary paths; they still get a
// readable text of the same width class.
std::string non_finite_text(double value) {
  if (std::isnan(value)) return " NaN";
  return value < 0 ? "-Inf" : " Inf";
}

}  // namespace

std::string number_text(float value) {
  const double widened = value;
  if (!std::isfinite(widened)) return non_finite_text(widened);
  if (widened == 0) return " 0";
  return lay_out(std::signbit(widened), round_to_digits(std::fabs(widened), 7),
                 {7, 7, 'E'});
}

std::string number_text(double value) {
  if (!std::isfinite(value)) return non_finite_text(value);
  if (value == 0) return " 0";
  const double magnitude = std::fabs(value);
  Rounded rounded = round_to_digits(magnitude, 16);
  // A 16th digit of 9 is taken for binary noise below a shorter decimal
  // (0.8999999999999999 for 0.3 × 3), so the value is rounded to 15 digits instead.
  if (rounded.digits.back() == '9') {
    rounded = round_to_digits(magnitude, 15);
    rounded.digits += '0';
  }
  return lay_out(std::signbit(value), rounded, {16, 16, 'D'});
}

}  // namespace optcolour::numbers
