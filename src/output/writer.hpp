#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace optcolour::output {

// Bytes gathered and handed to a descriptor with write_all once a buffer's worth is
// gathered, so a descriptor inherited non-blocking is waited for like everywhere else.
// What one append brings goes out whole or stays gathered whole: a mode that appends
// whole rows writes whole rows, and a process ended between two writes leaves no row cut.
//   Writer out(STDOUT_FILENO);
//   out.append("a,b\n");      // nothing written yet
//   out.append(std::string(70000, 'x'));  // one write of all 70004 bytes
//   out.flush();              // what is gathered written; 0, or the errno of the write that failed
// The first failure is kept, and nothing is written after it: what follows a gap would
// be a different text, and the reader that went away takes nothing more anyway.
// Making a writer ignores SIGPIPE for the process, so that a reader that goes away
// arrives as EPIPE, an end its caller decides on, and never as a signal that kills.
class Writer {
 public:
  static constexpr std::size_t buffer_size = 1 << 16;

  explicit Writer(int fd);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void append(std::string_view bytes);

  // Writes what is gathered; returns error().
  int flush();

  // The errno of the first write that failed; 0 while none has.
  int error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
  std::string gathered_;
};

}  // namespace optcolour::output
