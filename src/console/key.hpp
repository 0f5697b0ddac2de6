#pragma once

#include <cstdint>

namespace optcolour::console {

// A key press: its character code, or code 0 and the PC scan code for a key without
// a character (cursor keys, function keys and the like).
struct Key {
  std::uint8_t code;
  std::uint8_t scan = 0;

  bool has_character() const { return code != 0; }
  friend bool operator==(const Key&, const Key&) = default;
};

}  // namespace optcolour::console
