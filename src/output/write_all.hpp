#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace optcolour::output {

// Waits until a full descriptor takes bytes again: true to try once more, false to
// give up the write.
using RoomWait = std::function<bool()>;

// How a write of all the bytes ended: the errno of the write that failed (0 when all
// went out) and how many bytes went out before it.
struct WriteOutcome {
  int error;
  std::size_t written;
};

// Hands all the bytes to the descriptor: one write(2), repeated only for what a short
// write or a signal left over, or after wait_for_room when the descriptor is full
// (EAGAIN). A write that takes no byte at all counts as EIO.
WriteOutcome write_all(int fd, std::string_view bytes, const RoomWait& wait_for_room);

// The same, where a descriptor inherited non-blocking is waited for until it has room,
// and on a blocking one EAGAIN (a lock) is a failure. Returns 0 or the errno.
int write_all(int fd, std::string_view bytes);

}  // namespace optcolour::output
