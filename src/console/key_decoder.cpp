#include "console/key_decoder.hpp"

#include <charconv>

#include "console/cp437.hpp"

namespace optcolour::console {
namespace {

constexpr Key scan_key(std::uint8_t scan_code) { return Key{0, scan_code}; }

bool is_final_byte(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }
bool is_parameter_byte(unsigned char byte) { return byte >= 0x20 && byte <= 0x3F; }
bool is_continuation_byte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte no sequence starts with.
std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

char32_t utf8_code_point(std::string_view bytes) {
  char32_t c = static_cast<unsigned char>(bytes[0]) & (0x7F >> bytes.size());
  for (std::size_t i = 1; i < bytes.size(); ++i) c = (c << 6) | (bytes[i] & 0x3F);
  return c;
}

// The code page byte from 128 up whose glyph is c; nothing for an ASCII or unknown c.
std::optional<Key> code_page_key(char32_t c) {
  if (c < 0x80) return std::nullopt;
  for (int code = 128; code < 256; ++code) {
    if (cp437_glyph(static_cast<std::uint8_t>(code)) == c) return Key{static_cast<std::uint8_t>(code)};
  }
  return std::nullopt;
}

// Cursor block and F1-F4 by their final letter, shared by the CSI and SS3 forms.
std::optional<Key> lettered_key(char final) {
  switch (final) {
    case 'A': return scan_key(scan::up);
    case 'B': return scan_key(scan::down);
    case 'C': return scan_key(scan::right);
    case 'D': return scan_key(scan::left);
    case 'H': return scan_key(scan::home);
    case 'F': return scan_key(scan::end);
    case 'P': return scan_key(scan::f1);
    case 'Q': return scan_key(scan::f1 + 1);
    case 'R': return scan_key(scan::f1 + 2);
    case 'S': return scan_key(scan::f1 + 3);
    default: return std::nullopt;
  }
}

// "ESC [ n ~": the editing block and the function keys by number.
std::optional<Key> numbered_key(int number) {
  switch (number) {
    case 1: case 7: return scan_key(scan::home);
    case 2: return scan_key(scan::insert);
    case 3: return scan_key(scan::del);
    case 4: case 8: return scan_key(scan::end);
    case 5: return scan_key(scan::page_up);
    case 6: return scan_key(scan::page_down);
    case 11: case 12: case 13: case 14: case 15:
      return scan_key(static_cast<std::uint8_t>(scan::f1 + number - 11));
    case 17: case 18: case 19: case 20: case 21:
      return scan_key(static_cast<std::uint8_t>(scan::f1 + 5 + number - 17));
    case 23: return scan_key(scan::f11);
    case 24: return scan_key(scan::f12);
    default: return std::nullopt;
  }
}

// The parameters of a sequence: the first number (0 when empty) and whether there was
// more than digits and ';' (private or intermediate bytes make a sequence unknown).
struct Parameters {
  int first = 0;
  bool plain = true;
  bool empty = true;
};

Parameters read_parameters(std::string_view text) {
  Parameters parameters;
  parameters.empty = text.empty();
  for (char c : text) {
    if ((c < '0' || c > '9') && c != ';') parameters.plain = false;
  }
  const std::string_view first = text.substr(0, text.find(';'));
  if (!first.empty()) {
    const auto result = std::from_chars(first.data(), first.data() + first.size(), parameters.first);
    if (result.ec != std::errc{} || result.ptr != first.data() + first.size()) parameters.plain = false;
  }
  return parameters;
}

// held is a whole sequence: ESC, its introducer, parameters and the final byte.
std::optional<Key> sequence_key(std::string_view held) {
  const char introducer = held[1];
  const char final = held.back();
  if (introducer == '[' && held[2] == '[') {
    if (held.size() == 4 && final >= 'A' && final <= 'E') {
      return scan_key(static_cast<std::uint8_t>(scan::f1 + final - 'A'));
    }
    return std::nullopt;
  }
  const Parameters parameters = read_parameters(held.substr(2, held.size() - 3));
  if (!parameters.plain) return std::nullopt;
  if (introducer == 'O') return lettered_key(final);
  if (final == '~') return numbered_key(parameters.first);
  if (final == 'Z') return parameters.empty ? std::optional(scan_key(scan::shift_tab)) : std::nullopt;
  if (parameters.first > 1) return std::nullopt;
  return lettered_key(final);
}

}  // namespace

DecodedInput KeyDecoder::decode(std::string_view bytes) {
  DecodedInput out;
  for (char byte : bytes) take(static_cast<unsigned char>(byte), out);
  return out;
}

std::optional<Key> KeyDecoder::time_out() {
  const bool lone_escape = held_.size() == 1 && static_cast<unsigned char>(held_[0]) == key_code::escape;
  held_.clear();
  if (lone_escape) return Key{key_code::escape};
  return std::nullopt;
}

void KeyDecoder::take(unsigned char byte, DecodedInput& out) {
  if (!held_.empty()) {
    if (static_cast<unsigned char>(held_[0]) == key_code::escape) {
      take_escape(byte, out);
    } else {
      take_utf8(byte, out);
    }
    return;
  }
  switch (byte) {
    case 0: return;
    case key_code::ctrl_c: out.close_requested = true; return;
    case '\r': case '\n': out.keys.push_back(Key{key_code::enter}); return;
    case key_code::del: case key_code::backspace: out.keys.push_back(Key{key_code::backspace}); return;
    case key_code::escape: held_ = static_cast<char>(byte); return;
    default: break;
  }
  if (byte < 0x80) {
    out.keys.push_back(Key{byte});
  } else if (utf8_length(byte) != 0) {
    held_ = static_cast<char>(byte);
  }
}

void KeyDecoder::take_escape(unsigned char byte, DecodedInput& out) {
  if (held_.size() == 1) {
    if (byte == '[' || byte == 'O') {
      held_ += static_cast<char>(byte);
    } else if (byte == key_code::escape) {
      out.keys.push_back(Key{key_code::escape});
    } else {
      // Alt plus a key, or Escape with a key hard on its heels: the key itself counts,
      // so a Ctrl-C or a digit typed right after Escape is never lost.
      held_.clear();
      take(byte, out);
    }
    return;
  }
  const bool linux_function_key = held_.size() == 3 && held_[2] == '[';
  if (held_.size() == 2 && held_[1] == '[' && byte == '[') {
    held_ += static_cast<char>(byte);
  } else if (is_final_byte(byte)) {
    held_ += static_cast<char>(byte);
    finish_sequence(sequence_key(held_), out);
  } else if (is_parameter_byte(byte) && !linux_function_key) {
    held_ += static_cast<char>(byte);
  } else {
    // A byte no sequence can hold: the sequence was broken off and the byte is typed.
    held_.clear();
    take(byte, out);
  }
}

void KeyDecoder::take_utf8(unsigned char byte, DecodedInput& out) {
  if (!is_continuation_byte(byte)) {
    held_.clear();
    take(byte, out);
    return;
  }
  held_ += static_cast<char>(byte);
  if (held_.size() == utf8_length(static_cast<unsigned char>(held_[0]))) {
    finish_sequence(code_page_key(utf8_code_point(held_)), out);
  }
}

void KeyDecoder::finish_sequence(std::optional<Key> key, DecodedInput& out) {
  held_.clear();
  if (key) out.keys.push_back(*key);
}

}  // namespace optcolour::console
