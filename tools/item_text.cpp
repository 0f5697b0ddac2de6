#include "item_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace optcolour::tools {

namespace {

// A decimal d.ddd… × 10^exponent with at most 15 significant digits, no trailing zeros.
struct Decimal {
  std::string digits;
  int exponent;
};

// |value| to 16 significant digits (std::to_chars rounds the exact binary value, ties
// to even), then to 15 with a tie going away from zero.
Decimal fifteen_digits(double magnitude) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 15);
  const std::string_view text(buffer, result.ptr - buffer);  // d.ddddddddddddddde±xx
  // Appended piece by piece: GCC 12 takes a concatenation that may prepend for an
  // overlapping copy and warns (-Wrestrict) where there is none.
  std::string digits(text.substr(0, 1));
  digits += text.substr(2, 15);
  const std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
  if (text[e + 1] == '-') exponent = -exponent;

  const bool round_up = digits[15] >= '5';
  digits.pop_back();
  if (round_up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

std::string exponent_form(const Decimal& decimal) {
  std::string text = decimal.digits.substr(0, 1);
  if (decimal.digits.size() > 1) {
    text += '.';
    text.append(decimal.digits, 1);
  }
  const int magnitude = std::abs(decimal.exponent);
  text += decimal.exponent < 0 ? "E-" : "E+";
  text += static_cast<char>('0' + magnitude / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

std::string fixed_form(const Decimal& decimal) {
  const int digit_count = static_cast<int>(decimal.digits.size());
  if (decimal.exponent < 0) {
    return "0." + std::string(-decimal.exponent - 1, '0') + decimal.digits;
  }
  if (digit_count <= decimal.exponent + 1) {
    return decimal.digits + std::string(decimal.exponent + 1 - digit_count, '0');
  }
  return decimal.digits.substr(0, decimal.exponent + 1) + "." +
         decimal.digits.substr(decimal.exponent + 1);
}

}  // namespace

std::string item_text(double value) {
  if (value == 0) return "0";
  const Decimal decimal = fifteen_digits(std::fabs(value));
  const int decimals = static_cast<int>(decimal.digits.size()) - 1 - decimal.exponent;
  const bool exponent_needed = decimals > 15 || decimal.exponent >= 15;
  const std::string body = exponent_needed ? exponent_form(decimal) : fixed_form(decimal);
  return value < 0 ? "-" + body : body;
}

}  // namespace optcolour::tools
