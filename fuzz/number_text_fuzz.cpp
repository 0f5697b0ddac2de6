// The number text of any single and double value (the input's first 4 and first 8
// bytes): at most 13 / 23 characters; a sign position, then the fixed or the
// scientific shape without a leading or a trailing zero; it reads back to within half
// a unit of its last digit; and it equals the text of a formatter written afresh from
// the rules below, which rounds by printf and places the point by printf's fixed
// notation.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_check.hpp"
#include "numbers/number_text.hpp"

using optcolour::numbers::number_text;

namespace {

struct Kind {
  int digits;             // significant digits kept
  int scientific_from;    // e at or above: scientific
  int places;             // decimal places fixed notation may have
  char letter;
  std::size_t longest;
};
constexpr Kind single_kind{7, 7, 7, 'E', 13};
constexpr Kind double_kind{16, 16, 16, 'D', 23};

// Digits d1... and exponent e of the magnitude rounded to n significant digits.
void rounded(double magnitude, int n, std::string& digits, int& e) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", n - 1, magnitude);
  digits.clear();
  char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  e = std::atoi(p + 1);
}

std::string formatted(double value, const Kind& kind) {
  if (value == 0) return " 0";
  const double magnitude = std::fabs(value);
  std::string digits;
  int e = 0;
  rounded(magnitude, kind.digits, digits, e);
  // A 16th digit of 9 gives way to the 15-digit rounding; that shorter decimal is then
  // the value the fixed notation shows.
  double shown = magnitude;
  if (kind.letter == 'D' && digits.back() == '9') {
    rounded(magnitude, 15, digits, e);
    shown = std::strtod((digits + "e" + std::to_string(e - 14)).c_str(), nullptr);
    digits += '0';
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  const int s = static_cast<int>(digits.size());
  std::string text(1, std::signbit(value) ? '-' : ' ');
  if (e >= kind.scientific_from || e - s < -(kind.places + 1)) {
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "%c%c%02d", kind.letter, e < 0 ? '-' : '+', std::abs(e));
    text += digits[0];
    if (s > 1) {
      text += '.';
      text += digits.substr(1);
    }
    return text + exponent;
  }
  // The value rounded to N decimal places, without a leading 0 of its integer part.
  const int places = std::max(0, s - e - 1);
  char fixed[400];
  std::snprintf(fixed, sizeof fixed, "%.*f", places, shown);
  std::string number = fixed;
  if (number.starts_with("0.")) number.erase(0, 1);
  return text + number;
}

bool digits_only(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The shape: " 0"; or a sign position and [digits][.digits] with no leading 0 and no
// trailing 0 after the point; or d[.digits] letter sign two or three exponent digits.
bool well_shaped(const std::string& text, char letter) {
  if (text.size() < 2 || (text[0] != ' ' && text[0] != '-')) return false;
  const std::string body = text.substr(1);
  if (body == "0") return text[0] == ' ';
  const std::size_t at = body.find(letter);
  if (at != std::string::npos) {
    const std::string mantissa = body.substr(0, at);
    const std::string exponent = body.substr(at + 2);
    if (at + 2 > body.size() || (body[at + 1] != '+' && body[at + 1] != '-') || !digits_only(exponent)) return false;
    if (exponent.size() != (std::atoi(exponent.c_str()) >= 100 ? 3u : 2u)) return false;
    if (mantissa.size() == 1) return mantissa != "0" && digits_only(mantissa);
    return mantissa.size() > 2 && mantissa[0] != '0' && mantissa[1] == '.' && digits_only(mantissa.substr(0, 1)) &&
           digits_only(mantissa.substr(2)) && mantissa.back() != '0';
  }
  const std::size_t point = body.find('.');
  if (point == std::string::npos) return digits_only(body) && body[0] != '0';
  const std::string integer = body.substr(0, point);
  const std::string fraction = body.substr(point + 1);
  return (integer.empty() || (digits_only(integer) && integer[0] != '0')) && digits_only(fraction) &&
         fraction.back() != '0';
}

// The text reads back to within half a unit of its last digit; where a double's 16th
// digit gave way to the 15-digit rounding, of the 15th digit, which the written 0
// only fills in.
void check_reads_back(const std::string& text, double value, char letter) {
  std::string plain = text;
  const std::size_t at = plain.find(letter);
  int exponent = 0;
  std::string mantissa = plain.substr(1, at == std::string::npos ? std::string::npos : at - 1);
  if (at != std::string::npos) {
    exponent = std::atoi(plain.c_str() + at + 1);
    plain[at] = 'E';
  }
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  long double half_unit = 0.5L * std::pow(10.0L, exponent - decimals);
  std::string digits;
  int e = 0;
  rounded(std::fabs(value), 16, digits, e);
  if (letter == 'D' && digits.back() == '9') {
    rounded(std::fabs(value), 15, digits, e);
    half_unit = std::max(half_unit, 0.5L * std::pow(10.0L, e - 14));
  }
  const long double read_back = std::strtold(plain.c_str(), nullptr);
  // A tie lies exactly half a unit away; reading back in long double adds its own
  // rounding, a few units of its last bit.
  const long double slack = std::fabs(static_cast<long double>(value)) * 0x1p-60L;
  FUZZ_CHECK(std::fabs(read_back - static_cast<long double>(value)) <= half_unit + slack);
}

void check(double value, const Kind& kind, const std::string& text) {
  if (!std::isfinite(value)) {
    FUZZ_CHECK(text == (std::isnan(value) ? " NaN" : value < 0 ? "-Inf" : " Inf"));
    return;
  }
  FUZZ_CHECK(text.size() <= kind.longest);
  FUZZ_CHECK(well_shaped(text, kind.letter));
  check_reads_back(text, value, kind.letter);
  FUZZ_CHECK(text == formatted(value, kind));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= sizeof(float)) {
    float single;
    std::memcpy(&single, data, sizeof single);
    check(single, single_kind, number_text(single));
  }
  if (size >= sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    check(value, double_kind, number_text(value));
  }
  return 0;
}
