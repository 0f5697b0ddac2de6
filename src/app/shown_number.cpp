/*
 * Turns the dialogue's number text into the text a picture shows. Both overloads take the same
 * path: strip one leading blank, keep a minus sign, and put a 0 before a bare decimal point.
 */
#include "app/shown_number.hpp"

#include <string_view>

#include "console/number_text.hpp"

namespace optcolour::app {
namespace {

std::string picture_text(const std::string& dialogue_text) {
  std::string_view text = dialogue_text;
  if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  std::string shown;
  if (!text.empty() && text.front() == '-') {
    shown = "-";
    text.remove_prefix(1);
  }
  // The 0 goes after any sign, so "-.5" becomes "-0.5" and " .3597173" becomes "0.3597173".
  if (!text.empty() && text.front() == '.') shown += '0';
  shown += text;
  return shown;
}

}  // namespace

std::string shown_number(float value) { return picture_text(console::number_text(value)); }

std::string shown_number(double value) { return picture_text(console::number_text(value)); }

}  // namespace optcolour::app
