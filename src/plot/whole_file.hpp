#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace optcolour::plot {

// How the new content of a file is kept until it is complete. Unnamed where the file
// system allows it (Linux's O_TMPFILE), so that a program killed while writing leaves
// nothing behind; otherwise, and always with `named`, under a temporary name of its own
// ("optcolour.XXXXXX") beside the file it will replace.
enum class Staging { unnamed_where_possible, named };

// Writes the whole text as the file at path, which then holds the text or, on failure,
// what it held before; returns the system's message for what went wrong, or nothing.
// A regular file, or a new one, is written aside and then takes the name: a file it
// replaces keeps its permissions, a new one gets 0666 less the umask. Links are
// followed, and the text is written where they lead, beside their target. A FIFO, a
// device or /dev/stdout is opened and written as it is. A directory and a file the
// user may not write are refused. (The rules in full: write_target.hpp.)
std::optional<std::string> write_file_whole(const std::string& path, std::string_view text,
                                            Staging staging = Staging::unnamed_where_possible);

}  // namespace optcolour::plot
