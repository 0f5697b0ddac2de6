// The key decoder on any terminal input: the same bytes give the same keys whether
// they come whole, byte by byte or in pieces whose lengths the first byte chooses;
// Ctrl-C is never a key but always the close request.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/key_decoder.hpp"
#include "fuzz_check.hpp"

using optcolour::console::DecodedInput;
using optcolour::console::Key;
using optcolour::console::KeyDecoder;

namespace {

struct Decoded {
  std::vector<Key> keys;
  bool close_requested = false;
};

// Decodes the pieces one after the other, as reads that follow each other without a
// pause; at the end the pause that tells a lone ESC.
Decoded decode_in_pieces(std::string_view bytes, std::size_t (*piece_length)(std::size_t, std::uint8_t),
                         std::uint8_t choice) {
  KeyDecoder decoder;
  Decoded all;
  for (std::size_t piece = 0; !bytes.empty(); ++piece) {
    const std::size_t length = std::min(bytes.size(), piece_length(piece, choice));
    const DecodedInput decoded = decoder.decode(bytes.substr(0, length));
    all.keys.insert(all.keys.end(), decoded.keys.begin(), decoded.keys.end());
    all.close_requested = all.close_requested || decoded.close_requested;
    bytes.remove_prefix(length);
  }
  if (decoder.sequence_unfinished()) {
    if (const auto key = decoder.time_out()) all.keys.push_back(*key);
  }
  FUZZ_CHECK(!decoder.sequence_unfinished());
  return all;
}

std::size_t whole(std::size_t, std::uint8_t) { return SIZE_MAX; }
std::size_t single_bytes(std::size_t, std::uint8_t) { return 1; }
std::size_t varied(std::size_t piece, std::uint8_t choice) { return 1 + (piece * (choice | 1u) + choice) % 9; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  const Decoded at_once = decode_in_pieces(bytes, whole, choice);
  for (const Decoded& other : {decode_in_pieces(bytes, single_bytes, choice), decode_in_pieces(bytes, varied, choice)}) {
    FUZZ_CHECK(other.keys == at_once.keys);
    FUZZ_CHECK(other.close_requested == at_once.close_requested);
  }
  FUZZ_CHECK(std::none_of(at_once.keys.begin(), at_once.keys.end(), [](Key key) { return key.code == 3; }));
  FUZZ_CHECK(at_once.close_requested == (bytes.find('\x03') != std::string_view::npos));
  for (const Key key : at_once.keys) FUZZ_CHECK(key.has_character() == (key.scan == 0));
  return 0;
}
