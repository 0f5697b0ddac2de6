#include "inside/line_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace optcolour::inside {

LineReader::LineReader(int fd, std::function<void()> before_wait)
    : fd_(fd), before_wait_(std::move(before_wait)), buffer_(buffer_size, '\0') {}

LineReader::Status LineReader::next(std::string_view& line) {
  for (;;) {
    const char* data = buffer_.data();
    if (const void* found = std::memchr(data + start_, '\n', end_ - start_)) {
      const auto stop = static_cast<std::size_t>(static_cast<const char*>(found) - data);
      line = std::string_view(data + start_, stop - start_);
      if (line.ends_with('\r')) line.remove_suffix(1);
      start_ = stop + 1;
      return Status::line;
    }
    if (at_end_) {
      if (start_ == end_) return Status::end;
      line = std::string_view(data + start_, end_ - start_);
      start_ = end_;
      return Status::line;
    }
    // The unfinished line moves to the front; a full buffer holds no line end.
    if (start_ > 0) {
      std::memmove(buffer_.data(), data + start_, end_ - start_);
      end_ -= start_;
      start_ = 0;
    }
    if (end_ == buffer_.size()) return Status::too_long;
    before_wait_();
    const ssize_t count = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (count < 0) {
      // A signal ends the wait; the caller decides whether it ends the reading.
      if (errno == EINTR) return Status::interrupted;
      // An input inherited non-blocking has no more for now, which is no end: wait.
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd watched{fd_, POLLIN, 0};
        if (poll(&watched, 1, -1) < 0 && errno == EINTR) return Status::interrupted;
        continue;
      }
      error_ = errno;
      return Status::failed;
    }
    if (count == 0) at_end_ = true;
    end_ += static_cast<std::size_t>(count);
  }
}

}  // namespace optcolour::inside
