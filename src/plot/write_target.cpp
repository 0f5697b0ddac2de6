#include "plot/write_target.hpp"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace optcolour::plot {
namespace {

// As many links as the system itself follows in one path before it gives up.
constexpr int most_links = 40;

mode_t created_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A link of /proc (/proc/self/fd/1, where /dev/stdout leads) is no name: its text
// ("pipe:[1234]", or the name a file had when it was opened) need not lead to the open
// file, and replacing a file found so would take it from under its descriptor.
bool is_descriptor_link(const std::string& link) {
  struct statfs file_system {};
  return statfs(directory_of(link).c_str(), &file_system) == 0 &&
         file_system.f_type == PROC_SUPER_MAGIC;
}

WriteTarget refused(int error) { return {WriteTarget::Way::refused, "", 0, error}; }

// The target of what is at the links' end, found to be no link.
WriteTarget target_of(const std::string& path, const std::string& name, const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return refused(EISDIR);
  if (!S_ISREG(status.st_mode)) return {WriteTarget::Way::write_through, path};
  // A replacement needs only the directory's permission: the file's own is asked here.
  if (faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) return refused(errno);
  return {WriteTarget::Way::replace, name, static_cast<mode_t>(status.st_mode & 0777)};
}

}  // namespace

std::string directory_of(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? "./" : name.substr(0, slash + 1);
}

WriteTarget write_target(const std::string& path) {
  std::string name = path;
  for (int links = 0; links <= most_links; ++links) {
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0) {
      if (errno == ENOENT) return {WriteTarget::Way::create, name, created_file_mode()};
      return refused(errno);
    }
    if (!S_ISLNK(status.st_mode)) return target_of(path, name, status);
    if (is_descriptor_link(name)) return {WriteTarget::Way::write_through, path};
    char text[PATH_MAX];
    const ssize_t length = readlink(name.c_str(), text, sizeof text);
    if (length < 0) return refused(errno);
    if (static_cast<std::size_t>(length) == sizeof text) return refused(ENAMETOOLONG);
    // A relative link continues from the directory the link is in.
    const std::string target(text, static_cast<std::size_t>(length));
    name = target.starts_with('/') ? target : directory_of(name) + target;
  }
  return refused(ELOOP);
}

}  // namespace optcolour::plot
