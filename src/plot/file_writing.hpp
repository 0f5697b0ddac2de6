#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace optcolour::plot {

// Writes the whole text as the file at path, which then holds the text or, on failure,
// what it held before: the text goes to a new file beside it first, which is renamed
// over it once complete and removed if anything fails. The new file gets the usual
// permissions of a created file (0666 less the umask). Returns the system's message for
// what went wrong, or nothing.
std::optional<std::string> write_file_whole(const std::string& path, std::string_view text);

}  // namespace optcolour::plot
