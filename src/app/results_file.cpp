#include "app/results_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace optcolour::app {

using console::ErrorCode;

ErrorCode opening_error_code(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return ErrorCode::path_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EAGAIN:
      return ErrorCode::permission_denied;
    case ENXIO:
    case ENODEV:
    case EIO:
    case ENOMEDIUM:
      return ErrorCode::device_unavailable;
    default:
      return ErrorCode::file_not_found;
  }
}

ErrorCode writing_error_code(int error_number) {
  switch (error_number) {
    case EACCES:
    case EPERM:
    case EAGAIN:
      return ErrorCode::permission_denied;
    default:
      return ErrorCode::path_file_access_error;
  }
}

// Appending keeps each line at the end even when another program shares the file.
// The opening does not wait: a named pipe without a reader is a device that is not
// ready, not a reason to hang.
std::optional<ErrorCode> ResultsFile::open() {
  descriptor_ = ::open(path_.c_str(),
                       O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor_ < 0) return opening_error_code(errno);
  fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
  return std::nullopt;
}

std::optional<ErrorCode> ResultsFile::write_line(const Line& line) {
  if (descriptor_ < 0) return ErrorCode::bad_file_name_or_number;
  for (const Item& item : line) {
    if (const auto failure = write_bytes(item)) return failure;
  }
  return write_bytes("\r\n");
}

std::optional<ErrorCode> ResultsFile::write_bytes(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return writing_error_code(errno);
    if (count == 0) return ErrorCode::path_file_access_error;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return std::nullopt;
}

void ResultsFile::close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

}  // namespace optcolour::app
