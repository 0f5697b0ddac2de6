#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace optcolour::plot {

// Writes the whole text to standard output; a reader that has gone away has all it
// wanted, which is no failure. Returns the system's message for what went wrong, or
// nothing.
std::optional<std::string> write_standard_output(std::string_view text);

}  // namespace optcolour::plot
