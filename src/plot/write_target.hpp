#pragma once

#include <sys/types.h>

#include <string>

namespace optcolour::plot {

// What `plot -o FILE` does with the path it is given, decided before anything is
// written. A link is resolved by the kernel, not walked here, so the kernel's own
// guards apply on the way:
//   "a.svg", no such file           -> create "a.svg" with mode 0666 less the umask
//   "a.svg", a file of mode 0640    -> replace "a.svg", keeping 0640 (and, for root, its
//                                      owner and group)
//   "l.svg" -> "sub/a.svg"          -> replace "sub/a.svg", the name the kernel reached;
//                                      the link stays
//   "l.svg" -> "sub/new.svg", none  -> create "sub/new.svg" through the link
//   a FIFO, a device, "/dev/stdout" -> write through what opening the path reaches
//   a directory                     -> refused: EISDIR
//   a file the user may not write   -> refused: EACCES, though the directory would let
//                                      a new file take its name
//   a link in a sticky directory that others may write (/tmp), owned neither by the
//   user nor by the directory's owner -> refused: EACCES, whatever the system's
//                                      fs.protected_symlinks says
struct WriteTarget {
  enum class Way { create, replace, write_through, refused };

  Way way;
  std::string name;  // create, replace: the name the file takes; write through: the path
  mode_t mode = 0;   // create, replace: the permissions of the file put there
  int error = 0;     // refused: the errno that says why
  // replace: the owner and group of the file replaced
  uid_t owner = static_cast<uid_t>(-1);
  gid_t group = static_cast<gid_t>(-1);
  // replace: the file was made empty through a link, and goes again if writing fails
  bool made_empty = false;
};

WriteTarget write_target(const std::string& path);

// The directory part of a name with its closing slash, which a name in that directory
// continues: "sub/a.svg" -> "sub/", "/a.svg" -> "/", "a.svg" -> "./".
std::string directory_of(const std::string& name);

}  // namespace optcolour::plot
