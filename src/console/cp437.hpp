#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace optcolour::console {

// The Unicode glyph of a code page 437 byte (0x84 -> U+00E4 'ä', 0xDA -> U+250C '┌').
char32_t cp437_glyph(std::uint8_t code);

// The code page 437 byte whose glyph that is; for the glyphs of 32-126 their ASCII
// byte, not a control code that shares the glyph.
std::optional<std::uint8_t> cp437_code(char32_t glyph);

// Code page 437 bytes as UTF-8 text, for a terminal or a transcript.
std::string cp437_to_utf8(std::string_view bytes);

// UTF-8 text as code page 437 bytes, so the program's German texts can be written
// readably in the source: "Wellenlänge" -> "Wellenl\x84nge". A character the code
// page lacks becomes '?'.
std::string utf8_to_cp437(std::string_view text);

}  // namespace optcolour::console
