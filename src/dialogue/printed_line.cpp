/*
 * Builds printed-line items: literal UTF-8 text converted to code page 437, and number texts with
 * one trailing blank.
 */
#include "dialogue/printed_line.hpp"

#include "console/cp437.hpp"
#include "numbers/number_text.hpp"

namespace optcolour::dialogue {

Item text(std::string_view utf8) { return console::utf8_to_cp437(utf8); }

Item value(float number) { return numbers::number_text(number) + ' '; }

Item value(double number) { return numbers::number_text(number) + ' '; }

}  // namespace optcolour::dialogue
