/*
 * Decodes the first UTF-8 sequence of some bytes and encodes a code point as UTF-8. The lead byte
 * gives the sequence length and the range its second byte must lie in; each later byte is then
 * checked in turn, so bytes that end too soon are told apart from bytes that break the rules.
 */
#include "console/utf8.hpp"

namespace optcolour::console {
namespace {

// Continuation bytes have the form 10xxxxxx, 0x80 to 0xBF.
bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The sequence length a lead byte starts, and the range its second byte must lie in
// (narrower after E0, ED, F0 and F4, which would otherwise start overlong forms,
// surrogates or code points beyond U+10FFFF). Length 0: no sequence starts so.
struct Lead {
  std::size_t length;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
};

// Continuation bytes, C0, C1 and F5 to FF fall through to length 0; C0 and C1 could only start
// overlong two-byte forms.
Lead lead_of(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2};
  if (byte == 0xE0) return {3, 0xA0};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3};
  if (byte == 0xF0) return {4, 0x90};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  if (byte >= 0xF1 && byte <= 0xF3) return {4};
  return {0};
}

}  // namespace

Utf8Sequence first_utf8_sequence(std::string_view bytes) {
  using State = Utf8Sequence::State;
  // Nothing yet is incomplete rather than malformed: a sequence may still begin.
  if (bytes.empty()) return {State::incomplete};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (byte(0) < 0x80) return {State::complete, byte(0), 1};
  const Lead lead = lead_of(byte(0));
  if (lead.length == 0) return {State::malformed, 0, 1};
  // The lead keeps its low 7 - length bits: for C3 A4, 0x7F >> 2 = 0x1F gives 3, then (3 << 6) |
  // (0xA4 & 0x3F) = 0xE4.
  char32_t code_point = byte(0) & (0x7F >> lead.length);
  for (std::size_t i = 1; i < lead.length; ++i) {
    // Running out before any check fails means incomplete: for E2 94, i reaches 2 while the length
    // is 3.
    if (i == bytes.size()) return {State::incomplete};
    const bool fits = i == 1 ? byte(i) >= lead.second_low && byte(i) <= lead.second_high
                             : is_continuation(byte(i));
    // The length i covers the lead and the bytes that fitted, so the byte that broke the rules
    // starts the next decode: for E4 then 31, the length is 1.
    if (!fits) return {State::malformed, 0, i};
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  return {State::complete, code_point, lead.length};
}

// The length follows from the code point's size: 0xE4 is below 0x800, so it becomes 0xC0 | 3 = C3
// and 0x80 | 0x24 = A4.
void append_utf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

}  // namespace optcolour::console
