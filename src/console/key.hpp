#pragma once

#include <cstdint>

namespace optcolour::console {

// The character codes the console gives a meaning to.
namespace key_code {
inline constexpr std::uint8_t ctrl_c = 3;  // the close request, never a key
inline constexpr std::uint8_t bell = 7;
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t escape = 27;
inline constexpr std::uint8_t del = 127;  // what most terminals send for Backspace
}  // namespace key_code

// PC scan codes of the keys without a character.
namespace scan {
inline constexpr std::uint8_t shift_tab = 15;
inline constexpr std::uint8_t f1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t page_up = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t page_down = 81;
inline constexpr std::uint8_t insert = 82;
inline constexpr std::uint8_t del = 83;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;
}  // namespace scan

// A key press: its character code, or code 0 and the PC scan code for a key without
// a character (cursor keys, function keys and the like).
struct Key {
  std::uint8_t code;
  std::uint8_t scan = 0;

  bool has_character() const { return code != 0; }
  friend bool operator==(const Key&, const Key&) = default;
};

}  // namespace optcolour::console
