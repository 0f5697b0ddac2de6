#include "dialogue/results_file.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "output/refusal.hpp"
#include "output/write_all.hpp"

namespace optcolour::dialogue {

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
  std::error_code no_directory;
  const auto absolute = std::filesystem::absolute(path_, no_directory);
  full_path_ = no_directory ? path_ : absolute.string();
  descriptor_ = ::open(path_.c_str(),
                       O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666);
  opened_ = descriptor_ >= 0;
  if (descriptor_ < 0) {
    failure_ = errno;
    return opening_error_code(failure_);
  }
  struct stat opened {};
  fstat(descriptor_, &opened);
  device_ = opened.st_dev;
  inode_ = opened.st_ino;
  fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
  return std::nullopt;
}

std::optional<ErrorCode> ResultsFile::write_line(const Line& line) {
  if (descriptor_ < 0) {
    lose_record(EBADF);
    return ErrorCode::bad_file_name_or_number;
  }
  std::string bytes;
  for (const Item& item : line) bytes += item;
  bytes += "\r\n";
  // Every write appends, so the line begins at the file's present end.
  const off_t line_start = lseek(descriptor_, 0, SEEK_END);
  // The descriptor is blocking: EAGAIN there is a lock on the file, a failure to report,
  // not a reason to wait.
  const output::WriteOutcome outcome = output::write_all(descriptor_, bytes, [] { return false; });
  if (outcome.error == 0) return std::nullopt;
  // A disk that filled or a size limit reached in the middle of the line took its first
  // part; taken back, the file ends in whole lines. A pipe or device has no offset and
  // nothing to take back.
  if (outcome.written > 0 && line_start >= 0) ftruncate(descriptor_, line_start);
  lose_record(outcome.error);
  return writing_error_code(outcome.error);
}

void ResultsFile::lose_record(int error_number) {
  if (record_written_) ++lost_records_;
  record_written_ = false;
  if (failure_ == 0) failure_ = error_number;
}

void ResultsFile::end_record() {
  if (opened_ && record_written_) ++records_;
  record_written_ = true;
}

bool ResultsFile::still_at_path() const {
  struct stat now {};
  return stat(full_path_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_;
}

std::string ResultsFile::summary(std::string_view basis_name) const {
  if (!opened_) {
    // A name that could not be opened may be any length: cut as every message cuts one.
    return "No results: " + output::shown(full_path_) + " could not be opened: " + std::strerror(failure_);
  }
  std::string text = "Results of " + std::to_string(records_) +
                     (records_ == 1 ? " calculation" : " calculations");
  if (!basis_name.empty()) text.append(" on ").append(basis_name);
  text += ": ";
  // The file's name whole, as it is to be found, but with no byte that would reach the
  // terminal as anything but text.
  const std::string name = output::escaped(full_path_);
  text += still_at_path() ? name : "not in " + name + ", which was removed or replaced while the program ran";
  if (lost_records_ > 0) {
    text += "; " + std::to_string(lost_records_) + " could not be written: " + std::strerror(failure_);
  }
  return text;
}

void ResultsFile::close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

}  // namespace optcolour::dialogue
