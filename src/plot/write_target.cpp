#include "plot/write_target.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace optcolour::plot {
namespace {

mode_t created_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

WriteTarget refused(int error) { return {WriteTarget::Way::refused, "", 0, error}; }

// The target of a name that is no link.
WriteTarget target_of(const std::string& path, const std::string& name, const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return refused(EISDIR);
  if (!S_ISREG(status.st_mode)) return {WriteTarget::Way::write_through, path};
  // A replacement needs only the directory's permission: the file's own is asked here.
  if (faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) return refused(errno);
  return {WriteTarget::Way::replace, name, static_cast<mode_t>(status.st_mode & 0777), 0,
          status.st_uid, status.st_gid};
}

// A link another user put where anyone may put one (a sticky, world-writable directory
// such as /tmp), to lead a privileged writer to a file of its choice. Refused as Linux's
// fs.protected_symlinks refuses it, also where that is switched off.
bool planted(const std::string& link, const struct stat& link_status) {
  struct stat directory {};
  if (stat(directory_of(link).c_str(), &directory) != 0) return true;
  const bool open_to_all = (directory.st_mode & S_ISVTX) != 0 && (directory.st_mode & S_IWOTH) != 0;
  return open_to_all && link_status.st_uid != geteuid() && link_status.st_uid != directory.st_uid;
}

// The path opened for nothing but its name, as the kernel resolves it; a link of /proc
// (/dev/stdout, /dev/fd/N) makes it fail with ELOOP. ENOSYS where the kernel has no
// openat2.
int open_resolved(const std::string& path) {
  open_how how{};
  how.flags = O_PATH | O_CLOEXEC;
  how.resolve = RESOLVE_NO_MAGICLINKS;
  return static_cast<int>(syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how));
}

// The name under which the kernel found an open file.
int name_of(int fd, std::string& name) {
  const std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
  char text[PATH_MAX];
  const ssize_t length = readlink(descriptor.c_str(), text, sizeof text);
  if (length < 0) return errno;
  if (static_cast<std::size_t>(length) == sizeof text) return ENAMETOOLONG;
  name.assign(text, static_cast<std::size_t>(length));
  return 0;
}

// What a link leads to, the kernel resolving the whole way.
WriteTarget target_through_link(const std::string& path) {
  const int fd = open_resolved(path);
  if (fd < 0) {
    // A link of /proc leads to an open descriptor (a pipe, or a file its opener may have
    // opened for appending), whose file is no name to replace: written through.
    // Without openat2 everything a link leads to is.
    if (errno == ELOOP || errno == ENOSYS) return {WriteTarget::Way::write_through, path};
    if (errno != ENOENT) return refused(errno);
    // No file where the link leads: opening with O_CREAT makes it there, empty and of
    // mode 0 until it is replaced, and the kernel names it.
    const int created = open(path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0);
    if (created < 0) return refused(errno);
    std::string name;
    const int error = name_of(created, name);
    close(created);
    if (error != 0) return refused(error);
    WriteTarget made{WriteTarget::Way::replace, name, created_file_mode()};
    made.made_empty = true;
    return made;
  }
  struct stat status {};
  std::string name;
  const int error = fstat(fd, &status) == 0 ? name_of(fd, name) : errno;
  close(fd);
  if (error != 0) return refused(error);
  return target_of(name, name, status);
}

}  // namespace

std::string directory_of(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? "./" : name.substr(0, slash + 1);
}

WriteTarget write_target(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return {WriteTarget::Way::create, path, created_file_mode()};
    return refused(errno);
  }
  if (!S_ISLNK(status.st_mode)) return target_of(path, path, status);
  if (planted(path, status)) return refused(EACCES);
  return target_through_link(path);
}

}  // namespace optcolour::plot
