#include "plot/file_writing.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "output/write_all.hpp"

namespace optcolour::plot {
namespace {

mode_t created_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> write_file_whole(const std::string& path, std::string_view text) {
  // The new file must lie in the same directory (and file system) for the rename.
  std::string temporary = path + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return std::strerror(errno);
  int error = output::write_all(descriptor, text);
  if (error == 0 && fchmod(descriptor, created_file_mode()) != 0) error = errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return std::strerror(error);
  }
  return std::nullopt;
}

}  // namespace optcolour::plot
