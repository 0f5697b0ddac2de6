#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace optcolour::colour::testing {

// The number of significant digits an expected decimal shows: "0.0005" -> 1, "-0.42224751" -> 8.
inline int significant_digits(std::string_view expected) {
  int digits = 0;
  bool leading = true;
  for (const char c : expected) {
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  return digits == 0 ? 1 : digits;
}

// A value in general notation to the given significant digits, trailing zeros dropped.
inline std::string general_text(double value, int digits) {
  char text[64];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return std::string(text, result.ptr);
}

// A value written to the significant digits of the expected decimal it is checked
// against, trailing zeros kept, so that a quote and its value compare as texts:
// to_digits_of(0.184944502, "0.18494450") -> "0.18494450".
inline std::string to_digits_of(double value, std::string_view expected) {
  const int digits = significant_digits(expected);
  std::string text = general_text(value, digits);
  if (text.find('e') != std::string::npos) return text;
  if (significant_digits(text) < digits && text.find('.') == std::string::npos) text += '.';
  while (significant_digits(text) < digits) text += '0';
  return text;
}

// The seven significant digits of a single value, as the calculator shows it:
// 17.0384f -> "17.0384".
inline std::string single_text(float value) { return general_text(value, 7); }

}  // namespace optcolour::colour::testing
