#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace optcolour::console {

// The first UTF-8 sequence of some bytes, by what they hold so far.
//   "\xc3\xa4..."  -> complete, U+00E4, length 2
//   "\xe2\x94"     -> incomplete (more bytes may finish it)
//   "\xe4" "1"     -> malformed, length 1: the bytes to drop before decoding goes on
// Overlong forms, surrogates and code points above U+10FFFF are malformed.
struct Utf8Sequence {
  enum class State { complete, incomplete, malformed };
  State state;
  char32_t code_point = 0;
  std::size_t length = 0;
};
Utf8Sequence first_utf8_sequence(std::string_view bytes);

void append_utf8(std::string& out, char32_t code_point);

}  // namespace optcolour::console
