#pragma once

#include <string>
#include <string_view>

namespace optcolour::output {

// Arguments that ask for nothing sensible end the program with this status, after one
// line on standard error and nothing else done.
inline constexpr int refusal_status = 2;

// The one line every mode refuses its arguments with:
//   refusal_line("table", "STEP '0' must be positive")
//     -> "optcolour table: STEP '0' must be positive (see optcolour table --help)\n"
//   refusal_line("", "unknown option '--x'") -> "optcolour: unknown option '--x' (see optcolour --help)\n"
std::string refusal_line(std::string_view mode, std::string_view problem);

// Writes the refusal line to standard error.
void refuse(std::string_view mode, std::string_view problem);

}  // namespace optcolour::output
