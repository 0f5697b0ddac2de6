// The number line fed key by key, in single or double precision (the first byte
// chooses): after every key the edit text is at most 255 characters, stands by the
// rules of the number input as read afresh below (apart from the console's grammar),
// took the key exactly when those rules let the longer text stand, and the line's
// value is the value of its edit text. A byte 0 and the byte after it are a key
// without a character.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/line_editor.hpp"
#include "fuzz_check.hpp"
#include "numbers/number_grammar.hpp"

using namespace optcolour::console;

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// What the rules say of an edit text: whether it may stand, and its value where the
// text ends in a digit or the point (a text ending in its exponent letter or sign
// has a value the rules leave open).
struct Verdict {
  bool stands = false;
  std::optional<double> value;
};

Verdict refused() { return {}; }

Verdict based(std::string_view field, bool single) {
  if (field.size() == 1) return {true, 0.0};
  const char form = field[1];
  const bool hex = form == 'H' || form == 'h';
  const bool octal = form == 'O' || form == 'o';
  if (!hex && !octal) return refused();
  const std::string_view digits = field.substr(2);
  if (digits.size() > (hex ? 16u : 22u)) return refused();
  if (octal && digits.size() == 22 && digits[0] != '0' && digits[0] != '1') return refused();
  unsigned long long value = 0;
  for (char c : digits) {
    int d;
    if (digit(c)) {
      d = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return refused();
    }
    if (octal && d > 7) return refused();
    value = value * (hex ? 16 : 8) + static_cast<unsigned>(d);
  }
  return {true, single ? static_cast<double>(static_cast<float>(value)) : static_cast<double>(value)};
}

// Whether the significant digits pass the limit's digits, compared place by place
// over the places both have: +1 if the first differing digit is greater, -1 if
// smaller, 0 if none differs.
int against(const std::string& digits, std::string_view limit) {
  for (std::size_t i = 0; i < digits.size() && i < limit.size(); ++i) {
    if (digits[i] != limit[i]) return digits[i] > limit[i] ? 1 : -1;
  }
  return 0;
}

Verdict decimal(std::string_view field, bool single) {
  bool negative = false, point = false, letter = false;
  char exponent_sign = 0;
  std::string integer, fraction, exponent;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (letter) {
      if ((c == '+' || c == '-') && exponent_sign == 0 && exponent.empty()) {
        exponent_sign = c;
      } else if (digit(c) && exponent != "0") {
        exponent += c;
      } else {
        return refused();
      }
    } else if (c == '-' && i == 0) {
      negative = true;
    } else if (digit(c)) {
      if (point) {
        fraction += c;
      } else if (integer == "0") {
        return refused();
      } else {
        integer += c;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else if (c == 'E' || c == 'e' || (!single && (c == 'D' || c == 'd'))) {
      const bool after_digit = i > 0 && digit(field[i - 1]);
      const bool non_zero = (integer + fraction).find_first_not_of('0') != std::string::npos;
      if (!after_digit || !non_zero) return refused();
      letter = true;
    } else {
      return refused();
    }
  }

  const std::size_t zeros = fraction.find_first_not_of('0') == std::string::npos
                                ? fraction.size()
                                : fraction.find_first_not_of('0');
  if (zeros > (single ? 43u : 322u)) return refused();
  const std::size_t most_digits = single ? 8 : 16;
  if (!fraction.empty() && fraction != "0") {
    const std::size_t digits = integer.empty() ? fraction.size() - zeros : integer.size() + fraction.size();
    if (digits > most_digits) return refused();
  }
  const bool non_zero_fraction = zeros < fraction.size();
  if (!integer.empty() || non_zero_fraction) {
    long long power = 0;
    for (char c : exponent) power = std::min(power * 10 + (c - '0'), 1'000'000LL);
    if (exponent_sign == '-') power = -power;
    const long long t = (integer.empty() ? -static_cast<long long>(zeros) : static_cast<long long>(integer.size())) + power;
    const std::string significant = integer.empty() ? fraction.substr(zeros) : integer + fraction;
    const long long largest = single ? 39 : 309;
    const long long smallest = single ? -44 : -323;
    if (t > largest || t < smallest) return refused();
    if (t == largest && against(significant, single ? "3402823" : "17976931") > 0) return refused();
    if (t == smallest && against(significant.substr(0, 7), single ? "1401298" : "4940656") < 0) return refused();
  }

  Verdict verdict{true, std::nullopt};
  if (letter && exponent.empty()) return verdict;
  if ((integer + fraction).find_first_not_of('0') == std::string::npos) {
    verdict.value = 0.0;
    return verdict;
  }
  std::string text = negative ? "-" : "";
  text += integer.empty() ? "0" : integer;
  text += '.';
  text += fraction;
  if (letter) text += std::string("e") + (exponent_sign == '-' ? "-" : "") + exponent;
  // The nearest number of the kind: the largest finite one for a text beyond it.
  if (single) {
    const float value = std::strtof(text.c_str(), nullptr);
    verdict.value = std::isinf(value) ? std::copysign(std::numeric_limits<float>::max(), value) : value;
  } else {
    const double value = std::strtod(text.c_str(), nullptr);
    verdict.value = std::isinf(value) ? std::copysign(std::numeric_limits<double>::max(), value) : value;
  }
  return verdict;
}

Verdict rules(std::string_view text, bool single) {
  std::string_view field = text;
  if (!field.empty() && field.front() == '"') {
    field.remove_prefix(1);
    const std::size_t closing = field.find('"');
    if (closing != std::string_view::npos) {
      if (closing + 1 != field.size()) return refused();
      field = field.substr(0, closing);
    }
  } else if (field.find(',') != std::string_view::npos) {
    return refused();
  }
  if (field.empty()) return {true, 0.0};
  if (field.front() == '&') return based(field, single);
  return decimal(field, single);
}

// The edit text after a key, by the rules.
std::string expected_text(const std::string& before, Key key, bool single) {
  if (!key.has_character()) return before;
  switch (key.code) {
    case 8: return before.empty() ? before : before.substr(0, before.size() - 1);
    case 7: case 10: case 11: case 12: case 28: case 29: case 30: case 31: return before;
    case 9: {
      std::string text = before;
      for (std::size_t blanks = 8 - before.size() % 8; blanks > 0; --blanks) {
        if (text.size() < LineEditor::longest_edit_text && rules(text + ' ', single).stands) text += ' ';
      }
      return text;
    }
    default: {
      const std::string longer = before + static_cast<char>(key.code);
      return before.size() < LineEditor::longest_edit_text && rules(longer, single).stands ? longer : before;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool single = (data[0] & 1) == 0;
  const Precision precision = single ? Precision::single : Precision::double_precision;
  Screen screen;
  auto line = std::make_unique<LineEditor>(screen, precision);
  for (std::size_t i = 1; i < size; ++i) {
    Key key{data[i]};
    if (key.code == 0) key.scan = i + 1 < size ? data[++i] : 1;
    const std::string before = line->edit_text();
    const bool finished = line->on_key(key);
    if (finished) {
      FUZZ_CHECK(key.code == 13);
      line = std::make_unique<LineEditor>(screen, precision);
      continue;
    }
    const std::string& text = line->edit_text();
    FUZZ_CHECK(text.size() <= LineEditor::longest_edit_text);
    FUZZ_CHECK(text == expected_text(before, key, single));
    const Verdict verdict = rules(text, single);
    FUZZ_CHECK(verdict.stands);
    const auto value = edit_text_value(text, precision);
    FUZZ_CHECK(value.has_value() && line->value() == *value);
    if (verdict.value) FUZZ_CHECK(line->value() == *verdict.value);
  }
  return 0;
}
