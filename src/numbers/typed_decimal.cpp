/*
 * Parses a number the single-precision edit grammar accepts into sign, significant digits and a
 * decimal exponent, with the grammar's float as its value. The grammar judges first, then the scan
 * refuses what it passed only as a prefix or in another form, and moves leading and trailing zeros
 * out of the digits.
 */
#include "numbers/typed_decimal.hpp"

#include <charconv>
#include <cstddef>

#include "numbers/number_grammar.hpp"

namespace optcolour::numbers {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t digits_from(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end - at;
}

}  // namespace

std::optional<TypedDecimal> typed_decimal(std::string_view text) {
  // The dialogue's own judgement first: what it would not take whole is refused.
  const auto value = edit_text_value(text, Precision::single);
  // The grammar accepts the empty text as a prefix, so it is refused here.
  if (!value || text.empty()) return std::nullopt;

  TypedDecimal decimal{false, "", 0, static_cast<float>(*value)};
  std::size_t at = 0;
  if (text[at] == '-') {
    decimal.negative = true;
    ++at;
  }
  const std::size_t integer_digits = digits_from(text, at);
  std::string digits(text.substr(at, integer_digits));
  at += integer_digits;
  int exponent = 0;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction_digits = digits_from(text, ++at);
    digits += text.substr(at, fraction_digits);
    exponent -= static_cast<int>(fraction_digits);
    at += fraction_digits;
  }
  // This refuses a text with no digit before or after the point, such as "-" or "&H1F", which the
  // grammar accepts.
  if (digits.empty()) return std::nullopt;
  if (at < text.size()) {
    if (text[at] != 'E' && text[at] != 'e') return std::nullopt;
    ++at;
    bool exponent_negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      exponent_negative = text[at] == '-';
      ++at;
    }
    int written = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), written);
    // An exponent with no digits, as in "1E-", fails to parse and is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    exponent += exponent_negative ? -written : written;
  }

  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return TypedDecimal{decimal.negative, "", 0, decimal.value};
  const std::size_t last = digits.find_last_not_of('0');
  // Trailing zeros raise the exponent: "600" gives digits "600", last 0, so the exponent becomes 0
  // + 2 with digits "6".
  exponent += static_cast<int>(digits.size() - 1 - last);
  decimal.digits = digits.substr(first, last - first + 1);
  decimal.exponent = exponent;
  return decimal;
}

}  // namespace optcolour::numbers
