#include "numbers/number_grammar.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace optcolour::numbers {
namespace {

// What a number of the kind can hold, in the terms of the typed digits.
struct Limits {
  std::size_t significant_digits;  // digits of a number with a fraction
  std::size_t fraction_zeros;      // zeros between the point and the first other digit
  int largest_magnitude;           // t of the largest finite value
  std::string_view largest_digits;
  int smallest_magnitude;          // t of the smallest subnormal value
  std::string_view smallest_digits;
  bool exponent_letter_d;          // D for the exponent, as E
};

constexpr Limits single_limits{8, 43, 39, "3402823", -44, "1401298", false};
constexpr Limits double_limits{16, 322, 309, "17976931", -323, "4940656", true};

const Limits& limits_of(Precision precision) {
  return precision == Precision::single ? single_limits : double_limits;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t count_digits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end - from;
}

// The one field of the edit text. A leading double quote opens a quoted part in
// which a comma belongs to the field; nothing may follow its closing quote. A comma
// outside quotes would begin a second field, which one number cannot have.
std::optional<std::string_view> only_field(std::string_view text) {
  if (!text.empty() && text.front() == '"') {
    text.remove_prefix(1);
    const auto closing = text.find('"');
    if (closing == std::string_view::npos) return text;
    if (closing + 1 != text.size()) return std::nullopt;
    return text.substr(0, closing);
  }
  if (text.find(',') != std::string_view::npos) return std::nullopt;
  return text;
}

// "&", "&H", "&O" and "&H1F" or "&O17": the digits as an unsigned 64-bit number.
std::optional<double> based_value(std::string_view field, Precision precision) {
  if (field.size() == 1) return 0.0;
  const char form = field[1];
  int base = 0;
  std::size_t most_digits = 0;
  if (form == 'H' || form == 'h') {
    base = 16;
    most_digits = 16;
  } else if (form == 'O' || form == 'o') {
    base = 8;
    most_digits = 22;
  } else {
    return std::nullopt;
  }
  const std::string_view digits = field.substr(2);
  if (digits.empty()) return 0.0;
  if (digits.size() > most_digits) return std::nullopt;
  // 22 octal digits hold 66 bits; only a leading 0 or 1 keeps them within 64.
  if (base == 8 && digits.size() == most_digits && digits.front() > '1') return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(),
                                            value, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (precision == Precision::single) return static_cast<float>(value);
  return static_cast<double>(value);
}

struct DecimalField {
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;
  bool exponent_negative = false;
  std::string_view exponent;
};

// Splits a decimal field by its grammar: [-] digits [. digits] [letter [sign] digits].
std::optional<DecimalField> parse_decimal(std::string_view field, const Limits& limits) {
  DecimalField parts;
  std::size_t i = 0;
  if (i < field.size() && field[i] == '-') {
    parts.negative = true;
    ++i;
  }
  parts.integer = field.substr(i, count_digits(field, i));
  i += parts.integer.size();
  // A leading 0 stands alone before the point: "05" is refused, "0.5" is not.
  if (parts.integer.size() > 1 && parts.integer.front() == '0') return std::nullopt;
  if (i < field.size() && field[i] == '.') {
    ++i;
    parts.fraction = field.substr(i, count_digits(field, i));
    i += parts.fraction.size();
  }
  if (i == field.size()) return parts;

  const char letter = field[i];
  const bool is_e = letter == 'E' || letter == 'e';
  const bool is_d = letter == 'D' || letter == 'd';
  if (!is_e && !(is_d && limits.exponent_letter_d)) return std::nullopt;
  const auto non_zero = [](std::string_view digits) {
    return digits.find_first_not_of('0') != std::string_view::npos;
  };
  if (i == 0 || !is_digit(field[i - 1])) return std::nullopt;
  if (!non_zero(parts.integer) && !non_zero(parts.fraction)) return std::nullopt;
  ++i;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    parts.exponent_negative = field[i] == '-';
    ++i;
  }
  parts.exponent = field.substr(i, count_digits(field, i));
  i += parts.exponent.size();
  if (parts.exponent.size() > 1 && parts.exponent.front() == '0') return std::nullopt;
  if (i != field.size()) return std::nullopt;
  return parts;
}

// Compares significant digits with a limit's digits at the first place they differ,
// over the digits both have: negative, 0 or positive like a comparison of the numbers.
int compare_leading_digits(std::string_view digits, std::string_view limit) {
  const std::size_t places = std::min(digits.size(), limit.size());
  for (std::size_t place = 0; place < places; ++place) {
    if (digits[place] != limit[place]) return digits[place] < limit[place] ? -1 : 1;
  }
  return 0;
}

// Whether the digits stay within the precision and the value within the kind's range.
bool within_limits(const DecimalField& parts, const Limits& limits, int exponent) {
  const std::string_view integer = parts.integer;
  const std::size_t zeros = std::min(parts.fraction.find_first_not_of('0'), parts.fraction.size());
  const std::string_view fraction_digits = parts.fraction.substr(zeros);
  if (zeros > limits.fraction_zeros) return false;

  if (!parts.fraction.empty() && parts.fraction != "0") {
    const std::size_t digits = integer.empty() ? fraction_digits.size()
                                               : integer.size() + parts.fraction.size();
    if (digits > limits.significant_digits) return false;
  }

  if (integer.empty() && fraction_digits.empty()) return true;
  // Wide enough for any exponent an int holds.
  const long long t = (integer.empty() ? -static_cast<long long>(zeros)
                                       : static_cast<long long>(integer.size())) +
                      exponent;
  const std::string significant =
      integer.empty() ? std::string(fraction_digits) : std::string(integer) + std::string(parts.fraction);
  if (t > limits.largest_magnitude || t < limits.smallest_magnitude) return false;
  if (t == limits.largest_magnitude &&
      compare_leading_digits(significant, limits.largest_digits) > 0) {
    return false;
  }
  if (t == limits.smallest_magnitude &&
      compare_leading_digits(significant, limits.smallest_digits) < 0) {
    return false;
  }
  return true;
}

// For a value the kind cannot hold: whether it is too large rather than too small,
// that is whether its first significant digit stands before the point. Both kinds
// hold every value far on either side of 1, so the two cases cannot be confused.
bool beyond_largest(const DecimalField& parts, int exponent) {
  const bool integer_value = parts.integer.find_first_not_of('0') != std::string_view::npos;
  const long long leading_zeros = std::min(parts.fraction.find_first_not_of('0'), parts.fraction.size());
  const long long order = integer_value ? static_cast<long long>(parts.integer.size()) : -leading_zeros;
  return order + exponent > 0;
}

// The nearest number of the kind. A field ending in its exponent letter or sign has
// the value of its digits ("1E-" is 1).
template <typename Kind>
double converted(const DecimalField& parts, int exponent) {
  std::string text = parts.negative ? "-" : "";
  text += parts.integer.empty() ? std::string_view("0") : parts.integer;
  if (!parts.fraction.empty()) {
    text += '.';
    text += parts.fraction;
  }
  text += 'e';
  text += std::to_string(exponent);
  Kind value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // The limits compare only a few leading digits and count a lone 0 before the
    // point as a digit, so an accepted field can lie beyond the largest finite value
    // ("3.4028236E38") or below half the smallest ("0.000001E-40"). Its nearest
    // number of the kind is then the largest value, or zero.
    const Kind nearest = beyond_largest(parts, exponent) ? std::numeric_limits<Kind>::max() : Kind{0};
    return parts.negative ? -nearest : nearest;
  }
  return value;
}

std::optional<double> decimal_value(std::string_view field, Precision precision) {
  const Limits& limits = limits_of(precision);
  const auto parts = parse_decimal(field, limits);
  if (!parts) return std::nullopt;

  int exponent = 0;
  if (!parts->exponent.empty()) {
    const auto digits = parts->exponent;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    // Too many exponent digits for an int are far outside either range.
    if (error != std::errc()) return std::nullopt;
    if (parts->exponent_negative) exponent = -exponent;
  }
  if (!within_limits(*parts, limits, exponent)) return std::nullopt;

  const bool has_value = parts->integer.find_first_not_of('0') != std::string_view::npos ||
                         parts->fraction.find_first_not_of('0') != std::string_view::npos;
  if (!has_value) return 0.0;
  return precision == Precision::single ? converted<float>(*parts, exponent)
                                        : converted<double>(*parts, exponent);
}

}  // namespace

std::optional<double> edit_text_value(std::string_view edit_text, Precision precision) {
  const auto field = only_field(edit_text);
  if (!field) return std::nullopt;
  if (field->empty()) return 0.0;
  if (field->front() == '&') return based_value(*field, precision);
  return decimal_value(*field, precision);
}

}  // namespace optcolour::numbers
