/*
 * Gathers appended bytes and hands them to write_all once 64 KiB are gathered or flush is called,
 * keeping the first errno and writing nothing after it.
 */
#include "output/writer.hpp"

#include <csignal>

#include "output/write_all.hpp"

namespace optcolour::output {

Writer::Writer(int fd) : fd_(fd) {
  std::signal(SIGPIPE, SIG_IGN);
  gathered_.reserve(buffer_size);
}

void Writer::append(std::string_view bytes) {
  gathered_.append(bytes);
  if (gathered_.size() >= buffer_size) flush();
}

int Writer::flush() {
  if (error_ == 0 && !gathered_.empty()) error_ = write_all(fd_, gathered_);
  gathered_.clear();
  return error_;
}

}  // namespace optcolour::output
