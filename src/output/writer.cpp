#include "output/writer.hpp"

#include <algorithm>
#include <csignal>

#include "output/write_all.hpp"

namespace optcolour::output {

Writer::Writer(int fd) : fd_(fd) {
  std::signal(SIGPIPE, SIG_IGN);
  gathered_.reserve(buffer_size);
}

void Writer::append(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t taken = std::min(bytes.size(), buffer_size - gathered_.size());
    gathered_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    if (gathered_.size() == buffer_size) flush();
  }
}

int Writer::flush() {
  if (error_ == 0 && !gathered_.empty()) error_ = write_all(fd_, gathered_);
  gathered_.clear();
  return error_;
}

}  // namespace optcolour::output
