/*
 * Tests the terminal key decoder by feeding it byte strings read by read and collecting what it
 * hands out. The helper run keeps one decoder across all reads of a case, merges the keys and
 * close requests of each decode call, and calls time_out when the case says no further byte came.
 * One test checks a table of cases: plain bytes, ESC against the start of a sequence, cursor,
 * editing and function keys, split and broken sequences, and UTF-8 mapped to code page bytes. A
 * second test checks when sequence_unfinished reports that the decoder waits for more bytes.
 */
#include "console/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace optcolour::console {
namespace {

// pc builds a key with character code 0 and the given scan code; ch builds a key that carries only
// a character code, so each expected key states which of the two the decoder reports.
Key pc(std::uint8_t scan_code) { return Key{0, scan_code}; }
Key ch(unsigned char code) { return Key{code}; }

// One table row; splitting reads lets a case check that state carries between reads, and
// close_requested defaults to false so only the Ctrl-C rows need to set it.
struct DecoderCase {
  const char* name;
  std::vector<std::string> reads;  // the bytes of each read from the terminal
  bool read_timed_out;             // no further byte came after the last read
  std::vector<Key> keys;
  bool close_requested = false;
};

// Everything the decoder handed out, over all reads and the time-out.
DecodedInput run(const DecoderCase& c) {
  // A single decoder for every read of a case, so a held ESC, an unfinished sequence or a partial
  // UTF-8 character can be completed by a later read, as in "sequence split over reads".
  KeyDecoder decoder;
  DecodedInput all;
  for (const std::string& read : c.reads) {
    DecodedInput part = decoder.decode(read);
    all.keys.insert(all.keys.end(), part.keys.begin(), part.keys.end());
    // ORed rather than overwritten, so a Ctrl-C in any earlier read is still reported when later
    // reads carry none.
    all.close_requested = all.close_requested || part.close_requested;
  }
  if (c.read_timed_out) {
    // time_out may hand out nothing: a lone ESC becomes key 27, while an unfinished "ESC [" is
    // dropped.
    if (auto key = decoder.time_out()) all.keys.push_back(*key);
  }
  return all;
}

// Grouped by topic; in the unknown or broken groups a trailing "1" or "x" shows that the whole
// sequence was consumed and the next byte is typed normally.
const std::vector<DecoderCase> cases = {
    // Bytes that are keys of their own.
    {"printable", {"1.5E-3 aZ~"}, false,
     {ch('1'), ch('.'), ch('5'), ch('E'), ch('-'), ch('3'), ch(' '), ch('a'), ch('Z'), ch('~')}},
    {"enter is CR; LF is Ctrl-J, a code of its own", {"\r\n"}, false, {ch(13), ch(10)}},
    {"backspace as DEL or BS", {"\x7f\b"}, false, {ch(8), ch(8)}},
    {"tab", {"\t"}, false, {ch(9)}},
    {"other control codes as they come", {"\x01\x1a"}, false, {ch(1), ch(26)}},
    {"NUL is no key", {std::string("a\0b", 3)}, false, {ch('a'), ch('b')}},
    {"ctrl-c closes, keys around it stay", {"1\x03" "2"}, false, {ch('1'), ch('2')}, true},

    // ESC alone against the start of a sequence.
    {"lone escape after the time-out", {"\x1b"}, true, {ch(27)}},
    {"escape held while more may come", {"\x1b"}, false, {}},
    {"escape twice", {"\x1b\x1b"}, true, {ch(27), ch(27)}},
    {"escape before a sequence", {"\x1b\x1b[A"}, false, {ch(27), pc(72)}},
    {"alt plus a key is the key", {"\x1bx" "y"}, false, {ch('x'), ch('y')}},
    {"ctrl-c right after escape still closes", {"\x1b\x03"}, false, {}, true},
    {"unfinished sequence dropped at the time-out", {"\x1b["}, true, {}},

    // xterm cursor block, CSI and SS3 (application mode) forms.
    {"cursor keys CSI", {"\x1b[A\x1b[B\x1b[D\x1b[C"}, false, {pc(72), pc(80), pc(75), pc(77)}},
    {"cursor keys SS3", {"\x1bOA\x1bOB\x1bOD\x1bOC"}, false, {pc(72), pc(80), pc(75), pc(77)}},
    {"home and end by letter", {"\x1b[H\x1b[F\x1bOH\x1bOF"}, false, {pc(71), pc(79), pc(71), pc(79)}},
    {"modifiers ignored", {"\x1b[1;5A\x1b[1;2F\x1bO5P"}, false, {pc(72), pc(79), pc(59)}},

    // The editing block by number (xterm, Linux console and rxvt numbers for Home/End).
    {"editing block", {"\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[7~\x1b[8~"}, false,
     {pc(71), pc(82), pc(83), pc(79), pc(73), pc(81), pc(71), pc(79)}},
    {"modified delete", {"\x1b[3;5~"}, false, {pc(83)}},

    // Function keys in every form.
    {"F1-F4 SS3", {"\x1bOP\x1bOQ\x1bOR\x1bOS"}, false, {pc(59), pc(60), pc(61), pc(62)}},
    {"F1-F4 CSI letters", {"\x1b[P\x1b[1;2Q"}, false, {pc(59), pc(60)}},
    {"F1-F5 Linux console", {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"}, false,
     {pc(59), pc(60), pc(61), pc(62), pc(63)}},
    {"F1-F5 numbered", {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~"}, false,
     {pc(59), pc(60), pc(61), pc(62), pc(63)}},
    {"F6-F12 numbered", {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~"}, false,
     {pc(64), pc(65), pc(66), pc(67), pc(68), pc(133), pc(134)}},
    {"shift-tab", {"\x1b[Z"}, false, {pc(15)}},

    // Sequences arriving in pieces.
    {"sequence split over reads", {"\x1b", "[", "2", "4~"}, false, {pc(134)}},
    {"utf-8 split over reads", {"\xc3", "\xa4"}, false, {ch(0x84)}},

    // Unknown or broken sequences go whole; what follows them is typed.
    {"unknown numbered key", {"\x1b[99~x"}, false, {ch('x')}},
    {"unknown final", {"\x1b[5X" "1"}, false, {ch('1')}},
    {"private parameters", {"\x1b[?1;2c" "1"}, false, {ch('1')}},
    {"mouse-like report", {"\x1b[<0;3;4M" "1"}, false, {ch('1')}},
    {"letter with a count", {"\x1b[2A" "1"}, false, {ch('1')}},
    {"Linux console beyond F5", {"\x1b[[F" "1"}, false, {ch('1')}},
    {"broken off by a control code", {"\x1b[1\r"}, false, {ch(13)}},

    // UTF-8 input: characters of the code page become its byte, others are dropped.
    {"umlauts and sharp s", {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x84\xc3\x9f"}, false,
     {ch(0x84), ch(0x94), ch(0x81), ch(0x8E), ch(0xE1)}},
    {"box drawing and degree", {"\xe2\x94\x8c\xc2\xb0"}, false, {ch(0xDA), ch(0xF8)}},
    {"character outside the code page", {"\xe2\x82\xac" "1"}, false, {ch('1')}},
    {"low glyph not taken for a control code", {"\xe2\x98\xba" "1"}, false, {ch('1')}},
    {"stray continuation byte", {"\xa4" "1"}, false, {ch('1')}},
    {"latin-1 byte breaks the sequence", {"\xe4" "1"}, false, {ch('1')}},
    {"overlong encoding", {"\xc1\x81" "1"}, false, {ch('1')}},
};

// All cases run in one test, so SCOPED_TRACE puts the case name on each failed expectation.
TEST(KeyDecoder, DecodesTerminalInput) {
  for (const DecoderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedInput decoded = run(c);
    EXPECT_EQ(decoded.keys, c.keys);
    EXPECT_EQ(decoded.close_requested, c.close_requested);
  }
}

// A plain byte leaves nothing pending; "ESC [ 1" waits for a final byte, which "~" supplies; the
// first two bytes of a three-byte UTF-8 character leave the decoder waiting again.
TEST(KeyDecoder, WaitsForMoreOnlyInsideASequence) {
  KeyDecoder decoder;
  decoder.decode("a");
  EXPECT_FALSE(decoder.sequence_unfinished());
  decoder.decode("\x1b[1");
  EXPECT_TRUE(decoder.sequence_unfinished());
  decoder.decode("~");
  EXPECT_FALSE(decoder.sequence_unfinished());
  decoder.decode("\xe2\x94");
  EXPECT_TRUE(decoder.sequence_unfinished());
}

}  // namespace
}  // namespace optcolour::console
