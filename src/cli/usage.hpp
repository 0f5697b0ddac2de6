#pragma once

#include <string_view>

#include "cli/command_line.hpp"

namespace optcolour::cli {

// What --help shows for a mode, and what --version shows.
std::string_view usage(Mode mode);
inline constexpr std::string_view version_text = "optcolour 1.0.0\n";

}  // namespace optcolour::cli
