#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace optcolour::inside {

// A descriptor read line by line in constant memory: one buffer of 64 KiB, so a line
// longer than that is refused, not gathered. `before_wait` runs before every read that
// may wait for more input, so what is written so far can go out first (a reader that
// answers line by line is never left waiting for a buffer to fill).
//   "0.3 0.3 50\n0.4,0.4,20" -> "0.3 0.3 50", "0.4,0.4,20", end
class LineReader {
 public:
  static constexpr std::size_t buffer_size = 1 << 16;

  LineReader(int fd, std::function<void()> before_wait);

  enum class Status { line, end, too_long, failed, interrupted };

  // The next line without its line end (LF, or CR LF), valid until the next call; a last
  // line without a line end is a line too. After `failed`, error() is the read's errno.
  // `interrupted`: a signal came while waiting for input; calling again waits on. An
  // input that is non-blocking is waited for with poll, as if it were blocking.
  Status next(std::string_view& line);

  int error() const { return error_; }

 private:
  int fd_;
  std::function<void()> before_wait_;
  std::string buffer_;
  std::size_t start_ = 0;  // where the unread bytes begin
  std::size_t end_ = 0;    // where they end
  bool at_end_ = false;
  int error_ = 0;
};

}  // namespace optcolour::inside
