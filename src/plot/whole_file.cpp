#include "plot/whole_file.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "output/write_all.hpp"
#include "plot/write_target.hpp"

namespace optcolour::plot {
namespace {

// The new content while it is written: its descriptor, and the temporary name it has
// (none while unnamed).
struct StagedFile {
  int fd = -1;
  std::string temporary;
};

// What open(O_TMPFILE) fails with where the file system has no unnamed files; EISDIR
// from a kernel older than O_TMPFILE, which takes it for O_DIRECTORY.
bool means_no_unnamed_files(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

int stage(const std::string& directory, Staging staging, StagedFile& staged) {
  if (staging == Staging::unnamed_where_possible) {
    staged.fd = open(directory.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (staged.fd >= 0) return 0;
    if (!means_no_unnamed_files(errno)) return errno;
  }
  // A short name of its own, not the file's name with more added: that would make a
  // name of 249 to 255 bytes too long for the directory.
  std::string temporary = directory + "optcolour.XXXXXX";
  staged.fd = mkstemp(temporary.data());
  if (staged.fd < 0) return errno;
  staged.temporary = std::move(temporary);
  return 0;
}

// A name beside the file for the unnamed file to be renamed from, in mkstemp's manner.
std::string random_name(const std::string& directory) {
  static constexpr char letters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof letters - 2);
  std::string name = directory + "optcolour.";
  for (int i = 0; i < 6; ++i) name += letters[letter(random)];
  return name;
}

int link_unnamed(int fd, const std::string& name) {
  const std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    return errno;
  }
  return 0;
}

// The catchable signals held back while a call pair runs, so that no signal ends the
// program between them.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

// The replaced file's owner and group, where the user may give them: root may give
// both, others only a group they are in. Where neither may be given the new file is the
// user's, as any file the user makes, and that is no failure.
void keep_owner(int fd, const WriteTarget& target) {
  if (target.way != WriteTarget::Way::replace || target.made_empty) return;
  if (fchown(fd, target.owner, target.group) != 0) {
    [[maybe_unused]] const int group_only = fchown(fd, static_cast<uid_t>(-1), target.group);
  }
}

int rename_into_place(StagedFile& staged, const WriteTarget& target) {
  if (std::rename(staged.temporary.c_str(), target.name.c_str()) != 0) return errno;
  staged.temporary.clear();
  return 0;
}

// Gives the complete file the target's name. A new file takes it at once (and fails,
// rather than overwrite, if another file took it meanwhile). No call links a file over
// an existing name, so a replacing one is linked under a temporary name and renamed.
int put_in_place(StagedFile& staged, const WriteTarget& target) {
  if (!staged.temporary.empty()) return rename_into_place(staged, target);
  if (target.way == WriteTarget::Way::create) return link_unnamed(staged.fd, target.name);
  // Linked under its temporary name, the file is not to be left there by a signal:
  // none ends the program until it is renamed, or unlinked after a failure.
  const SignalsHeld held;
  constexpr int attempts = 100;
  int error = EEXIST;
  for (int attempt = 0; attempt < attempts && error == EEXIST; ++attempt) {
    staged.temporary = random_name(directory_of(target.name));
    error = link_unnamed(staged.fd, staged.temporary);
  }
  if (error != 0) {
    staged.temporary.clear();
    return error;
  }
  error = rename_into_place(staged, target);
  if (error != 0) unlink(staged.temporary.c_str());
  staged.temporary.clear();
  return error;
}

int write_aside(const WriteTarget& target, std::string_view text, Staging staging) {
  StagedFile staged;
  int error = stage(directory_of(target.name), staging, staged);
  if (error != 0) return error;
  error = output::write_all(staged.fd, text);
  if (error == 0) keep_owner(staged.fd, target);
  if (error == 0 && fchmod(staged.fd, target.mode) != 0) error = errno;
  // On the disk before it has the name: after a crash the name holds the old file or
  // the whole new one.
  if (error == 0 && fsync(staged.fd) != 0) error = errno;
  if (error == 0) error = put_in_place(staged, target);
  // After fsync, close has nothing left to fail on; an unnamed file goes with it.
  close(staged.fd);
  if (!staged.temporary.empty()) unlink(staged.temporary.c_str());
  if (error != 0 && target.made_empty) unlink(target.name.c_str());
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

std::optional<std::string> write_file_whole(const std::string& path, std::string_view text,
                                            Staging staging) {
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
      error = write_aside(target, text, staging);
      break;
  }
  if (error != 0) return std::strerror(error);
  return std::nullopt;
}

}  // namespace optcolour::plot
