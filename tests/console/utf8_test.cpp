/*
 * Checks that first_utf8_sequence sorts the first UTF-8 sequence of a byte string into complete,
 * incomplete or malformed, with its code point and the number of bytes it covers, and that
 * append_utf8 writes sequences that read back unchanged.
 */
#include "console/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace optcolour::console {
namespace {

using State = Utf8Sequence::State;

struct SequenceCase {
  const char* name;
  std::string bytes;
  State state;
  char32_t code_point;  // when complete
  // For malformed input, this is the number of bytes to step over before decoding again.
  std::size_t length;   // when complete or malformed
};

TEST(Utf8, FirstSequenceOfTheBytes) {
  // A sequence broken at a later byte covers the bytes read so far (2 for "\xe2\x94" before "1"),
  // while overlong, surrogate and out-of-range forms are refused after their first byte alone.
  const SequenceCase cases[] = {
      {"ascii", "a\xc3", State::complete, U'a', 1},
      {"two bytes", "\xc3\xa4z", State::complete, U'ä', 2},
      {"three bytes", "\xe2\x94\x8c", State::complete, U'┌', 3},
      {"four bytes", "\xf0\x9f\x98\x80", State::complete, U'\U0001F600', 4},
      {"nothing yet", "", State::incomplete, 0, 0},
      {"cut after the lead", "\xe2", State::incomplete, 0, 0},
      {"cut after a continuation", "\xf0\x9f\x98", State::incomplete, 0, 0},
      {"stray continuation", "\xa4", State::malformed, 0, 1},
      {"latin-1 byte before ascii", "\xe4" "1", State::malformed, 0, 1},
      {"broken at the third byte", "\xe2\x94" "1", State::malformed, 0, 2},
      {"overlong two bytes", "\xc1\x81", State::malformed, 0, 1},
      {"overlong three bytes", "\xe0\x81\x81", State::malformed, 0, 1},
      {"surrogate", "\xed\xa0\x80", State::malformed, 0, 1},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", State::malformed, 0, 1},
      {"no lead byte", "\xff", State::malformed, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Utf8Sequence sequence = first_utf8_sequence(c.bytes);
    EXPECT_EQ(sequence.state, c.state);
    // Incomplete input has no length to check, since later bytes may still complete it.
    if (c.state != State::incomplete) {
      EXPECT_EQ(sequence.length, c.length);
    }
    if (c.state == State::complete) {
      EXPECT_EQ(sequence.code_point, c.code_point);
    }
  }
}

// The values sit on each side of a change in encoded length (1 to 2, 2 to 3 and 3 to 4 bytes),
// plus the highest code point, so every length is tried at its edges.
TEST(Utf8, AppendedCodePointsDecodeToThemselves) {
  // The last code point of each length and the first of the next.
  for (const char32_t code_point : {U'a', U'\u007F', U'\u0080', U'ä', U'\u07FF', U'\u0800', U'┌',
                                    U'\uFFFD', U'\U00010000', U'\U0010FFFF'}) {
    std::string bytes;
    append_utf8(bytes, code_point);
    const Utf8Sequence sequence = first_utf8_sequence(bytes);
    EXPECT_EQ(sequence.state, State::complete) << static_cast<unsigned>(code_point);
    EXPECT_EQ(sequence.code_point, code_point);
    // The decoded length must equal everything appended, so append_utf8 writes no extra bytes.
    EXPECT_EQ(sequence.length, bytes.size());
  }
}

}  // namespace
}  // namespace optcolour::console
