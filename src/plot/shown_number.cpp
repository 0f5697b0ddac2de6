/*
 * Turns calculation values into the text a picture labels them with. Floats go through the
 * dialogue's number_text, and then picture_text and written_out reshape it. Doubles take
 * numbers::shortest_text unchanged. Wavelengths are fixed to three decimals with trailing zeros
 * trimmed.
 */
#include "plot/shown_number.hpp"

#include <charconv>
#include <string_view>

#include "numbers/number_text.hpp"
#include "numbers/shortest_text.hpp"

namespace optcolour::plot {
namespace {

// A small number the dialogue writes with an exponent, written out with the same
// digits: "5.198798E-02" -> "0.05198798". Other texts stay as they are.
std::string written_out(std::string_view text) {
  const std::size_t mark = text.find_first_of("ED");
  if (mark == std::string_view::npos) return std::string(text);
  int exponent = 0;
  const auto read = std::from_chars(text.data() + mark + 1, text.data() + text.size(), exponent);
  // Only exponents from -1 to -4 are written out; E-05, any positive exponent or an unreadable one
  // leaves the text as the dialogue gave it.
  if (read.ec != std::errc() || exponent >= 0 || exponent < -4) return std::string(text);
  std::string shown;
  std::string_view mantissa = text.substr(0, mark);
  if (mantissa.front() == '-') {
    shown = "-";
    mantissa.remove_prefix(1);
  }
  // The exponent gives the zeros after the point: "5.198798E-02" has exponent -2, so "0." and one
  // zero, then the digits 5198798 without their point, giving "0.05198798".
  shown += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0');
  for (char c : mantissa) {
    if (c != '.') shown += c;
  }
  return shown;
}

std::string picture_text(const std::string& dialogue_text) {
  std::string_view text = dialogue_text;
  // Drops the dialogue's sign blank, so the sign check below sees the '-' or the first digit.
  if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  std::string shown;
  if (!text.empty() && text.front() == '-') {
    shown = "-";
    text.remove_prefix(1);
  }
  // ".3597173" becomes "0.3597173"; with a sign, "-.5" becomes "-0.5".
  if (!text.empty() && text.front() == '.') shown += '0';
  shown += text;
  return written_out(shown);
}

}  // namespace

std::string shown_number(float value) { return picture_text(numbers::number_text(value)); }

std::string shown_number(double value) { return numbers::shortest_text(value); }

std::string shown_wavelength(double value) {
  char digits[400];
  std::string text(digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr);
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  // A small negative rounds to "-0.000", which trims to "-0", shown as "0".
  return text == "-0" ? "0" : text;
}

}  // namespace optcolour::plot
