/*
 * Converts between code page 437 bytes and Unicode. Codes 0-31 and 127-255 are looked up in two
 * glyph tables, and 32-126 stand for themselves. cp437_to_utf8 encodes each byte's glyph as UTF-8.
 * utf8_to_cp437 decodes code points one at a time and searches the tables in reverse, writing '?'
 * where no code has that glyph.
 */
#include "console/cp437.hpp"

#include <array>

namespace optcolour::console {
namespace {

// Codes 0-31 are shown with the PC's glyphs for control codes; 32-126 are ASCII.
constexpr std::array<char32_t, 32> low_glyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// Holds 129 entries for codes 127 through 255, indexed by code - 127.
constexpr std::array<char32_t, 129> high_glyphs = {
    0x2302,  // 127
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Every glyph in the tables is below U+10000, so three bytes are enough: U+00E4 gives 0xC0|3 =
// 0xC3 and 0x80|0x24 = 0xA4.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i; a malformed byte stands for itself.
char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // The lead byte's high bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
  // 11110xxx is 4; a continuation byte or 0xF8 and up gives 0.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // A lone continuation byte, or a sequence cut off by the end of the text, yields the byte's own
  // value and moves on by one.
  if (length <= 1 || i + length > text.size()) {
    ++i;
    return lead;
  }
  // The mask keeps the lead byte's payload bits (0x1F, 0x0F or 0x07): for C3 A4, 0xC3&0x1F = 3,
  // then (3<<6)|0x24 = 0xE4.
  char32_t c = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
  i += length;
  return c;
}

}  // namespace

char32_t cp437_glyph(std::uint8_t code) {
  if (code < 32) return low_glyphs[code];
  if (code < 127) return code;
  return high_glyphs[code - 127];
}

std::string cp437_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) append_utf8(out, cp437_glyph(static_cast<std::uint8_t>(b)));
  return out;
}

std::string utf8_to_cp437(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = next_code_point(text, i);
    // Printable ASCII is taken first, so the tables are searched only for other characters.
    if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
      continue;
    }
    char found = '?';
    // The lowest code with the glyph wins, and a glyph that no code has leaves found as '?'.
    for (int code = 0; code < 256; ++code) {
      if ((code < 32 || code >= 127) && cp437_glyph(static_cast<std::uint8_t>(code)) == c) {
        found = static_cast<char>(code);
        break;
      }
    }
    out += found;
  }
  return out;
}

}  // namespace optcolour::console
