#pragma once

#include <sys/types.h>

#include <string>

namespace optcolour::plot {

// What `plot -o FILE` does with the path it is given, decided before anything is
// written. Links are followed, one by one, to the name at their end:
//   "a.svg", no such file           -> create "a.svg" with mode 0666 less the umask
//   "a.svg", a file of mode 0640    -> replace "a.svg", keeping 0640
//   "l.svg" -> "sub/a.svg"          -> replace (or create) "sub/a.svg"; the link stays
//   a FIFO, a device, "/dev/stdout" -> write through "a.svg" itself, opened as it is
//   a directory                     -> refused: EISDIR
//   a file the user may not write   -> refused: EACCES, though the directory would let
//                                      a new file take its name
struct WriteTarget {
  enum class Way { create, replace, write_through, refused };

  Way way;
  std::string name;  // create, replace: the name at the links' end; write through: the path
  mode_t mode = 0;   // create, replace: the permissions of the file put there
  int error = 0;     // refused: the errno that says why
};

WriteTarget write_target(const std::string& path);

// The directory part of a name with its closing slash, which a name in that directory
// continues: "sub/a.svg" -> "sub/", "/a.svg" -> "/", "a.svg" -> "./".
std::string directory_of(const std::string& name);

}  // namespace optcolour::plot
