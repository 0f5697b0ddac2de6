#include "output/write_all.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace optcolour::output {

WriteOutcome write_all(int fd, std::string_view bytes, const RoomWait& wait_for_room) {
  const std::size_t size = bytes.size();
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      const int full = errno;
      if (wait_for_room()) continue;
      return {full, size - bytes.size()};
    }
    if (count < 0) return {errno, size - bytes.size()};
    if (count == 0) return {EIO, size - bytes.size()};
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return {0, size};
}

int write_all(int fd, std::string_view bytes) {
  return write_all(fd, bytes, [fd] {
           // A descriptor inherited non-blocking is full for now, not failing: wait for
           // room. On a blocking one the same error means a lock, which is a failure.
           if ((fcntl(fd, F_GETFL) & O_NONBLOCK) == 0) return false;
           pollfd watched{fd, POLLOUT, 0};
           poll(&watched, 1, -1);
           return true;
         }).error;
}

}  // namespace optcolour::output
