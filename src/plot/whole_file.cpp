#include "plot/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "output/write_all.hpp"
#include "plot/write_target.hpp"

namespace optcolour::plot {
namespace {

// A short name of its own beside the file, not the file's name with more added: that
// would make a name of 249 to 255 bytes too long for the directory.
std::string temporary_pattern(const std::string& name) {
  return directory_of(name) + "optcolour.XXXXXX";
}

int write_aside(const WriteTarget& target, std::string_view text) {
  std::string temporary = temporary_pattern(target.name);
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return errno;
  int error = output::write_all(fd, text);
  if (error == 0 && fchmod(fd, target.mode) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), target.name.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return error;
}

int write_through(const std::string& path, std::string_view text) {
  // Appending: behind /dev/stdout may be a file opened for appending, whose content is
  // not this program's to overwrite. A FIFO without a reader waits for one here.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY);
  if (fd < 0) return errno;
  // A reader that goes away is a failed write to report, not a signal that ends the
  // program.
  std::signal(SIGPIPE, SIG_IGN);
  int error = output::write_all(fd, text);
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

std::optional<std::string> write_file_whole(const std::string& path, std::string_view text) {
  const WriteTarget target = write_target(path);
  int error = 0;
  switch (target.way) {
    case WriteTarget::Way::refused:
      error = target.error;
      break;
    case WriteTarget::Way::write_through:
      error = write_through(target.name, text);
      break;
    case WriteTarget::Way::create:
    case WriteTarget::Way::replace:
      error = write_aside(target, text);
      break;
  }
  if (error != 0) return std::strerror(error);
  return std::nullopt;
}

}  // namespace optcolour::plot
