#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.hpp"

namespace optcolour::console {

// What a run of terminal input bytes meant: the keys in the order typed, and whether
// Ctrl-C (the close request) was among them.
struct DecodedInput {
  std::vector<Key> keys;
  bool close_requested = false;
};

// Turns the bytes a terminal in raw mode sends into PC keys.
//   "a"              -> 'a'            "\r" (Enter)  -> 13
//   "\x7f" or "\b"   -> 8              "\t"          -> 9
//   "\n" (Ctrl-J)    -> 10, which the line input ignores
//   "\x1b[A"         -> 0, 72 (Up)     "\x1bOP"      -> 0, 59 (F1)
//   "\x1b[5~"        -> 0, 73 (PgUp)   "\x1b[[A"     -> 0, 59 (F1, Linux console)
//   "\xc3\xa4" (ä)   -> 0x84, its code page 437 byte
//   "\x03"           -> no key, the close request
// Modifiers in a sequence ("\x1b[1;5A", Ctrl-Up) are ignored: it is the plain key.
// ESC followed by anything other than '[', 'O' or another ESC (Alt plus a key) is the
// key alone: "\x1bx" -> 'x'. Dropped whole: unknown sequences, NUL, malformed UTF-8,
// and characters the code page lacks (code page 437 bytes below 128 are not typed as
// UTF-8 glyphs: a typed "☺" is dropped, not taken for Ctrl-A).
//
// A sequence can arrive split over reads. ESC alone cannot be told from the start of
// a sequence by the bytes: while sequence_unfinished(), the caller waits a short time
// for more and, if none come, calls time_out(): a lone ESC is then the key 27 and any
// other unfinished sequence is dropped.
class KeyDecoder {
 public:
  DecodedInput decode(std::string_view bytes);
  std::optional<Key> time_out();
  bool sequence_unfinished() const { return !held_.empty(); }
  void reset() { held_.clear(); }

 private:
  void take(unsigned char byte, DecodedInput& out);
  void take_escape(unsigned char byte, DecodedInput& out);
  void take_utf8(unsigned char byte, DecodedInput& out);
  void finish_sequence(std::optional<Key> key, DecodedInput& out);

  // The bytes of the unfinished escape or UTF-8 sequence.
  std::string held_;
};

}  // namespace optcolour::console
