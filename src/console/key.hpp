#pragma once

#include <cstdint>

namespace optcolour::console {

// The character codes of the keys the console acts on.
namespace key_code {
inline constexpr std::uint8_t bell = 7;
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t escape = 27;
}  // namespace key_code

// A key press: its character code, or code 0 and the PC scan code for a key without
// a character (cursor keys, function keys and the like).
struct Key {
  std::uint8_t code;
  std::uint8_t scan = 0;

  bool has_character() const { return code != 0; }
  friend bool operator==(const Key&, const Key&) = default;
};

}  // namespace optcolour::console
