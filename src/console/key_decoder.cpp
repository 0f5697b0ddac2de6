#include "console/key_decoder.hpp"

#include <charconv>

#include "console/cp437.hpp"
#include "console/utf8.hpp"

namespace optcolour::console {
namespace {

constexpr Key scan_key(std::uint8_t scan_code) { return Key{0, scan_code}; }

bool is_final_byte(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }
bool is_parameter_byte(unsigned char byte) { return byte >= 0x20 && byte <= 0x3F; }

// The code page byte from 128 up whose glyph is c: the characters a keyboard types
// beyond ASCII. A glyph of a control code is no key.
std::optional<Key> code_page_key(char32_t c) {
  const auto code = cp437_code(c);
  if (!code || *code < 128) return std::nullopt;
  return Key{*code};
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
    case '\r': out.keys.push_back(Key{key_code::enter}); return;
    case key_code::del: case key_code::backspace: out.keys.push_back(Key{key_code::backspace}); return;
    case key_code::escape: held_ = static_cast<char>(byte); return;
    default: break;
  }
  if (byte < 0x80) {
    out.keys.push_back(Key{byte});
  } else {
    take_utf8(byte, out);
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

// held_ is empty or the start of a UTF-8 sequence that the byte may continue.
void KeyDecoder::take_utf8(unsigned char byte, DecodedInput& out) {
  const std::string bytes = held_ + static_cast<char>(byte);
  const Utf8Sequence sequence = first_utf8_sequence(bytes);
  switch (sequence.state) {
    case Utf8Sequence::State::incomplete:
      held_ = bytes;
      return;
    case Utf8Sequence::State::complete:
      finish_sequence(code_page_key(sequence.code_point), out);
      return;
    case Utf8Sequence::State::malformed:
      held_.clear();
      // A byte that breaks a sequence off may start the next key; a lead byte that
      // starts nothing is dropped.
      if (bytes.size() > 1) take(byte, out);
      return;
  }
}

void KeyDecoder::finish_sequence(std::optional<Key> key, DecodedInput& out) {
  held_.clear();
  if (key) out.keys.push_back(*key);
}

}  // namespace optcolour::console
