#include "console/write_all.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace optcolour::console {

int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    // A descriptor inherited non-blocking is full for now, not failing: wait for room.
    // On a blocking one the same error means a lock, which is a failure.
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && (fcntl(fd, F_GETFL) & O_NONBLOCK) != 0) {
      pollfd watched{fd, POLLOUT, 0};
      poll(&watched, 1, -1);
      continue;
    }
    if (count < 0) return errno;
    if (count == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return 0;
}

}  // namespace optcolour::console
