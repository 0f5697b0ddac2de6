#pragma once

#include <string_view>

namespace optcolour::console {

// Hands all the bytes to the descriptor: one write(2), repeated only for what a short
// write or a signal left over, or after waiting for room on a non-blocking descriptor.
// Returns 0, or the errno of the write that failed; a write that takes no byte at all
// counts as EIO.
int write_all(int fd, std::string_view bytes);

}  // namespace optcolour::console
