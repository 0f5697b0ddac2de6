#pragma once

#include <string_view>

#include "cli/command_line.hpp"

namespace optcolour::cli {

// What --help shows for each mode, and what --version shows.
extern const std::string_view dialogue_usage;
extern const std::string_view table_usage;
extern const std::string_view plot_usage;
extern const std::string_view limits_usage;
extern const std::string_view inside_usage;
extern const std::string_view solid_usage;
extern const std::string_view cusps_usage;
std::string_view usage(Mode mode);
inline constexpr std::string_view version_text = "optcolour 1.0.0\n";

}  // namespace optcolour::cli
